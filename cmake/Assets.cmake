# Lays the assets out beside the programs, and in share/oakhallow on installation.
set(ASSETS ${PROJECT_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${ASSETS}/fonts)

foreach(folder art audio text)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${folder} ${ASSETS}/${folder} SYMBOLIC)
    install(DIRECTORY assets/${folder} DESTINATION share/oakhallow
        FILES_MATCHING PATTERN "*.svg" PATTERN "*.ogg" PATTERN "*.json")
endforeach()

foreach(font Vollkorn-Black Lato-Bold)
    find_file(FONT_${font} ${font}.ttf PATHS /usr/share/fonts/truetype PATH_SUFFIXES vollkorn lato REQUIRED)
    file(COPY_FILE ${FONT_${font}} ${ASSETS}/fonts/${font}.ttf ONLY_IF_DIFFERENT)
endforeach()
install(DIRECTORY ${ASSETS}/fonts DESTINATION share/oakhallow)
