#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/animation/Clip.h"
#include "platform/scene/Node.h"

namespace oakhallow {

/// Plays the states of an `AnimationSet` in game time, steered by parameters or told what to play.
///
/// Beside a `Skeleton` it only keeps time and raises events: the skeleton poses itself when it is drawn. Otherwise it
/// moves the nodes that its tracks name. Disabled, it freezes; when its node is switched off it starts over.
class Animator : public Component {
public:
    /// A clip that is showing, and its share of the pose.
    struct Layer {
        const Clip* clip = nullptr;
        float at = 0;  ///< Fraction of the clip's length.
        float weight = 0;
    };

    float speed = 1;

    explicit Animator(const AnimationSet& set);

    /// Jumps to a state, `at` a fraction of its length. An unknown state is logged and changes nothing.
    void play(std::string_view state, float at = 0);
    /// Fades to a state over the fraction `transition` of its length.
    void crossFade(std::string_view state, float transition, float at = 0);
    /// Jumps to a state's start and repeats it or holds its end, whatever its clip says. Returns its seconds.
    float playLooping(std::string_view state, bool loop);

    bool hasState(std::string_view state) const { return set_->find(state) != nullptr; }
    const std::string& state() const { return current_.clip->name; }
    /// How far the state has played, as a fraction of its length.
    float progress() const { return current_.at; }

    // A parameter that was never set reads as false or 0.
    void setBool(const std::string& name, bool value);
    bool getBool(const std::string& name) const;
    void setFloat(const std::string& name, float value) { floats_[name] = value; }
    float getFloat(const std::string& name) const;

    /// Raised whenever play passes a clip event of that name.
    Event<>& event(const std::string& name) { return events_[name]; }
    /// Wires a clip event to a method of a component. It follows the template's copies.
    template <class Target, class Method>
    void on(const std::string& name, Target&& target, Method method) {
        event(name).bind(target, method);
    }

    /// The state being left, which has no clip outside a fade, and the current one.
    std::array<Layer, 2> layers() const;

private:
    /// A node that the tracks move, and how it stood before they did.
    struct Puppet {
        std::string name;
        Ref<Node> node;
        Pose rest;
        unsigned channels = 0;  ///< One bit for each `Channel` that some clip changes.
    };

    void onCreate() override;
    void onLateFrame() override;
    void onDisable() override;
    void onDespawn() override { startOver(); }

    void startOver();
    void enter(const Clip& clip, float at, float fadeSeconds);
    const Clip* findOrWarn(std::string_view state) const;
    void followTransitions();
    void advance(float seconds);
    float fractionPlayedIn(const Clip& clip, float seconds) const;
    bool raiseEvents(float from, float to);

    void findPuppets();
    void move(const Puppet& puppet) const;

    const AnimationSet* set_;
    Layer current_;
    Layer previous_;
    bool looping_ = false;
    bool ended_ = false;
    float fadeSeconds_ = 0;
    int entries_ = 0;  ///< Counts changes of state, so that one made by an event's listener is noticed.
    bool mayTransit_ = false;
    std::vector<std::string> trueBools_;
    std::map<std::string, float> floats_;
    std::map<std::string, Event<>> events_;
    std::vector<Puppet> puppets_;
};

}  // namespace oakhallow
