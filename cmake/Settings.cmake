# Hosts, addresses and ids. Change one with -DOAKHALLOW_<NAME>=<value>.
function(add_setting name default help)
    set(OAKHALLOW_${name} ${default} CACHE STRING ${help})
    set_property(SOURCE src/platform/services/BuildSettings.cpp APPEND
        PROPERTY COMPILE_DEFINITIONS ${name}="${OAKHALLOW_${name}}")
endfunction()

add_setting(PRODUCT_NAME ${PROJECT_NAME} "The name of the product, as the feedback mail gives it")
add_setting(VERSION ${PROJECT_VERSION} "The version that the game shows")
add_setting(APPLICATION_ID com.quenwick.oakhallow "The game's identifier in the app store")
add_setting(STUDIO_SITE https://quenwick.example "The site with the privacy policy and the terms of use")
add_setting(FEEDBACK_MAIL hello@quenwick.example "Where feedback goes")
add_setting(SOCIAL_PAGE_1 https://quenwick.example/news "The studio's first social page")
add_setting(SOCIAL_PAGE_2 https://quenwick.example/pictures "The studio's second social page")
add_setting(SOCIAL_PAGE_3 https://quenwick.example/chat "The studio's third social page")
add_setting(TIME_SERVICE_1 https://worldtimeapi.org "The first JSON time service")
add_setting(TIME_SERVICE_2 https://timeapi.io "The second JSON time service")
add_setting(TIME_SITE_1 https://www.google.com "The first site whose Date header tells the time")
add_setting(TIME_SITE_2 https://www.cloudflare.com "The second such site")
add_setting(MEDIATION_KEY 000000000 "The app key of the advertisement mediation")

set_property(SOURCE src/platform/services/BuildSettings.cpp PROPERTY SKIP_PRECOMPILE_HEADERS ON)
