/*
 * Gathers the values that the build defines as macros into one constant, filled on the first call
 * and shared by reference from then on. The order of timeOrigins matters: the two services must
 * come before the two sites.
 */
#include "platform/services/BuildSettings.h"

namespace oakhallow {

const BuildSettings& buildSettings() {
    static const BuildSettings settings{.productName = PRODUCT_NAME,
                                        .version = VERSION,
                                        .applicationId = APPLICATION_ID,
                                        .studioSite = STUDIO_SITE,
                                        .feedbackMail = FEEDBACK_MAIL,
                                        .socialPages = {SOCIAL_PAGE_1, SOCIAL_PAGE_2, SOCIAL_PAGE_3},
                                        .timeOrigins = {TIME_SERVICE_1, TIME_SERVICE_2, TIME_SITE_1, TIME_SITE_2},
                                        .mediationKey = MEDIATION_KEY};
    return settings;
}

}  // namespace oakhallow
