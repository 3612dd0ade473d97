#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

namespace oakhallow {

class Worker;

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
enum class PrivacyOptions { Unknown, NotRequired, Required };

const char* toString(ConsentStatus status);
const char* toString(PrivacyOptions requirement);

/// The privacy-consent platform. It answers on a thread of its own.
class ConsentService {
public:
    using Answer = std::function<void(const std::optional<std::string>& error)>;

    virtual ~ConsentService() = default;

    virtual void update(bool underAgeOfConsent, Answer answer) = 0;
    virtual void showFormIfRequired(Answer answer) = 0;
    virtual void showPrivacyOptionsForm(Answer answer) = 0;
    virtual ConsentStatus status() const = 0;
    virtual bool canRequestAds() const = 0;
    virtual PrivacyOptions privacyOptions() const = 0;
};

/// The rewarded-video mediation. It reports on a thread of its own.
class VideoService {
public:
    struct Listener {
        std::function<void(const std::string&adInfo)> available, rewarded, closed;
        std::function<void(const std::string& error, const std::string& adInfo)> showFailed;
    };

    virtual ~VideoService() = default;

    virtual void initialise(const std::string& appKey, std::function<void()> completed) = 0;
    /// Replaces the listener; an empty one unsubscribes.
    virtual void setListener(Listener listener) = 0;
    virtual void setPausesGame(bool pauses) = 0;
    virtual void setApplicationPaused(bool paused) = 0;
    virtual void loadInterstitial() = 0;
    virtual void showRewardedVideo() = 0;
};

/// Stands in for a consent platform: it shows no form and gives the answers of its script.
class LocalConsent : public ConsentService {
public:
    struct Script {
        std::optional<std::string> updateError, formError;
        bool required = false;  ///< The player has to be asked.
        bool given = true;      ///< What they answer then.
    } script;

    explicit LocalConsent(Worker& worker) : worker_(worker) {}

    void update(bool underAgeOfConsent, Answer answer) override;
    void showFormIfRequired(Answer answer) override;
    void showPrivacyOptionsForm(Answer answer) override { showFormIfRequired(std::move(answer)); }
    ConsentStatus status() const override { return status_; }
    bool canRequestAds() const override;
    PrivacyOptions privacyOptions() const override;

private:
    Worker& worker_;
    std::atomic<ConsentStatus> status_ = ConsentStatus::Unknown;
};

/// Stands in for a mediation service: it shows nothing and gives the answers of its script.
class LocalVideos : public VideoService {
public:
    struct Script {
        std::optional<std::string> showError;
        int rewardReports = 1;  ///< For each video; 0 is a player who closes it early.
    } script;

    explicit LocalVideos(Worker& worker) : worker_(worker) {}

    void initialise(const std::string& appKey, std::function<void()> completed) override;
    void setListener(Listener listener) override;
    // With nothing on screen there is nothing to pause or to load.
    void setPausesGame(bool /*pauses*/) override {}
    void setApplicationPaused(bool /*paused*/) override {}
    void loadInterstitial() override {}
    void showRewardedVideo() override;

private:
    Listener listener();

    Worker& worker_;
    std::mutex mutex_;
    Listener listener_;
};

}  // namespace oakhallow
