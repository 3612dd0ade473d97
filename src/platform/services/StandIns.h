#pragma once

namespace oakhallow {

/// How the stand-ins for the outside services answer. By default they never fail; each other answer is one of the
/// ways in which the real service can, so that a tester can play every branch of the game.
struct StandInAnswers {
    enum class Consent {
        NotRequired,  ///< Ads are allowed without asking.
        Given,        ///< The player is asked, and agrees.
        Refused,      ///< The player is asked, and says no.
        UpdateFails,  ///< The consent information cannot be updated.
        FormFails,    ///< The player has to be asked, but the form cannot be shown.
    };
    enum class Videos {
        Rewarded,    ///< Every video is watched to its end.
        Unfinished,  ///< The player closes every video before its reward.
        NoFill,      ///< No video is ever at hand.
    };
    enum class Store {
        Works,
        Unavailable,  ///< The store cannot be reached: no prices, no purchases.
        Declined,     ///< Every payment is declined.
        Pending,      ///< Every payment is still pending when the sheet closes; it goes through by the next run.
    };

    Consent consent = Consent::NotRequired;
    Videos videos = Videos::Rewarded;
    Store store = Store::Works;
    bool online = true;  ///< Without the internet no request gets out, and no cloud upload is made.
};

}  // namespace oakhallow
