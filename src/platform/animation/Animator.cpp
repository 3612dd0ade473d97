/*
 * Plays clips in game time and turns their tracks into node transforms. A late frame follows at
 * most one transition, advances the current clip and the one fading out, raises the events passed,
 * then poses the collected nodes from their rest poses. Every change of state goes through
 * `enter`, which sets up the fade and counts an entry, so that the event loop notices a listener
 * that changed the state.
 */
#include "platform/animation/Animator.h"

#include "platform/animation/Skeleton.h"
#include "platform/core/Lists.h"
#include "platform/core/Log.h"
#include "platform/scene/Time.h"

namespace oakhallow {
namespace {

constexpr float fadeToNextSeconds = 0.1f;

constexpr unsigned bitOf(Channel channel) { return 1u << static_cast<unsigned>(channel); }

// A looping 1.25 wraps to 0.25; without looping it stays at 1.
float withinClip(float at, bool loop) { return loop ? at - std::floor(at) : clamp01(at); }

}  // namespace

Animator::Animator(const AnimationSet& set) : set_(&set) { enter(set.clips.at(0), 0, 0); }

void Animator::play(std::string_view state, float at) { crossFade(state, 0, at); }

void Animator::crossFade(std::string_view state, float transition, float at) {
    // The fade is a share of the target clip: 0.25 of a 2 second clip lasts 0.5 seconds. A
    // negative start would wrap in a looping clip, so it becomes 0.
    if (const Clip* clip = findOrWarn(state)) enter(*clip, std::max(at, 0.0f), transition * clip->seconds);
}

float Animator::playLooping(std::string_view state, bool loop) {
    const Clip* clip = findOrWarn(state);
    if (!clip) return 0;
    enter(*clip, 0, 0);
    // Must follow `enter`, which resets this to the clip's own setting.
    looping_ = loop;
    return clip->seconds;
}

void Animator::setBool(const std::string& name, bool value) {
    // Keeps each name in the list at most once, so removing the first match is enough.
    if (getBool(name) == value) return;
    if (value) {
        trueBools_.push_back(name);
    } else {
        removeFirst(trueBools_, name);
    }
    mayTransit_ = true;
}

bool Animator::getBool(const std::string& name) const { return contains(trueBools_, name); }

float Animator::getFloat(const std::string& name) const {
    const auto found = floats_.find(name);
    return found == floats_.end() ? 0 : found->second;
}

std::array<Animator::Layer, 2> Animator::layers() const {
    return {Layer{previous_.clip, previous_.at, 1 - current_.weight}, current_};
}

void Animator::onCreate() {
    if (puppets_.empty() && !node().get<Skeleton>()) findPuppets();
}

void Animator::onLateFrame() {
    // Cleared first, because a transition taken here sets the flag again: a chain of them takes
    // one step a frame.
    if (std::exchange(mayTransit_, false)) followTransitions();
    advance(Time::delta() * speed);
    for (const Puppet& puppet : puppets_) move(puppet);
}

void Animator::onDisable() {
    if (!node().isActive()) startOver();
}

void Animator::startOver() {
    trueBools_.clear();
    enter(set_->clips.front(), 0, 0);
}

void Animator::enter(const Clip& clip, float at, float fadeSeconds) {
    if (fadeSeconds <= 0) {
        previous_ = {};
    } else if (!previous_.clip || current_.weight >= 0.5f) {
        previous_ = current_;  // An interrupted fade goes on from whichever state shows more.
    }
    current_ = {.clip = &clip, .at = withinClip(at, clip.loop), .weight = previous_.clip ? 0.0f : 1.0f};
    fadeSeconds_ = fadeSeconds;
    looping_ = clip.loop;
    ended_ = false;
    mayTransit_ = true;
    ++entries_;
}

const Clip* Animator::findOrWarn(std::string_view state) const {
    const Clip* clip = set_->find(state);
    if (!clip) logWarning("The animator of \"{}\" has no state \"{}\"", node().name, state);
    return clip;
}

void Animator::followTransitions() {
    for (const Transition& way : set_->transitions) {
        if (way.from != state() || getBool(way.parameter) != way.value) continue;
        // The first match in list order wins. An unknown target ends the search too.
        if (const Clip* clip = findOrWarn(way.to)) enter(*clip, 0, way.fadeSeconds);
        return;
    }
}

void Animator::advance(float seconds) {
    if (previous_.clip) {
        previous_.at = withinClip(previous_.at + fractionPlayedIn(*previous_.clip, seconds), previous_.clip->loop);
        // `enter` keeps a previous clip only for a fade above 0, so this never divides by 0.
        current_.weight = clamp01(current_.weight + seconds / fadeSeconds_);
        if (current_.weight == 1) previous_ = {};
    }
    // Stands below the fade, which must still finish over a clip that already holds its end.
    if (ended_) return;

    const Clip& clip = *current_.clip;
    const float from = current_.at;
    const float to = from + fractionPlayedIn(clip, seconds);
    // Stored before any event is raised: a listener may enter another state, whose start a later
    // write would overwrite.
    current_.at = withinClip(to, looping_);
    if (to < 1) {
        raiseEvents(from, to);
    } else if (looping_) {
        // A step from 0.9 to 1.2 raises what lies from 0.9 on, an event at 1 included, then [0,
        // 0.2).
        if (raiseEvents(from, infinity)) raiseEvents(0, current_.at);
    } else {
        ended_ = true;
        if (!raiseEvents(from, infinity) || clip.next.empty()) return;
        if (const Clip* next = findOrWarn(clip.next)) enter(*next, 0, fadeToNextSeconds);
    }
}

float Animator::fractionPlayedIn(const Clip& clip, float seconds) const {
    // A speed parameter that was never set reads as 0, so its clip stands still.
    const float pace = clip.speedParameter.empty() ? 1 : getFloat(clip.speedParameter);
    return std::max(seconds * pace / clip.seconds, 0.0f);
}

/// Raises the events in [from, to). False once a listener has changed the state.
bool Animator::raiseEvents(float from, float to) {
    // A count also notices a listener that enters the same clip again, which comparing clips would
    // miss.
    const int entry = entries_;
    for (const ClipEvent& moment : current_.clip->events) {
        if (moment.at < from || moment.at >= to) continue;
        if (const auto wired = events_.find(moment.name); wired != events_.end()) wired->second.raise();
        if (entries_ != entry) return false;
    }
    return true;
}

void Animator::findPuppets() {
    for (const Clip& clip : set_->clips) {
        for (const Track& track : clip.tracks) {
            auto puppet = std::ranges::find(puppets_, track.target, &Puppet::name);
            if (puppet == puppets_.end())
                puppet = puppets_.insert(puppet, {.name = track.target, .node = {}, .rest = {}});
            puppet->channels |= bitOf(track.channel);
        }
    }
    for (Puppet& puppet : puppets_) {
        puppet.node = puppet.name.empty() ? Ref(node()) : node().find(puppet.name);
        if (!puppet.node) {
            logWarning("The animator of \"{}\" finds no node \"{}\"", node().name, puppet.name);
            continue;
        }
        // Taken once, before the first move, since every later pose is built on it.
        puppet.rest = {.offset = puppet.node->localPosition(),
                       .angle = puppet.node->localRotation(),
                       .scale = puppet.node->localScale(),
                       .shown = puppet.node->activeSelf() ? 1.0f : 0.0f};
    }
}

void Animator::move(const Puppet& puppet) const {
    Node* target = puppet.node.get();
    if (!target) return;

    Pose pose;
    bool shown = puppet.rest.isShown();
    for (const Layer& layer : layers()) {
        if (!layer.clip) continue;
        for (const Track& track : layer.clip->tracks) {
            if (track.target != puppet.name) continue;
            const float value = track.valueAt(layer.at);
            pose.add(track.channel, value, layer.weight);
            // If a clip fades into itself both layers pass this test, and the current one wins
            // because it comes last.
            if (track.channel == Channel::Shown && layer.clip == current_.clip) shown = value != 0;
        }
    }

    const auto changes = [&](auto... channels) { return (puppet.channels & (bitOf(channels) | ...)) != 0; };
    // Only channels that some clip changes are written, so other code may set the rest. A channel
    // that the playing clips leave alone returns to its rest value.
    if (changes(Channel::X, Channel::Y)) target->setLocalPosition(puppet.rest.offset + pose.offset);
    if (changes(Channel::Angle)) target->setLocalRotation(puppet.rest.angle + pose.angle);
    if (changes(Channel::ScaleX, Channel::ScaleY, Channel::Scale))
        target->setLocalScale(puppet.rest.scale * pose.scale);
    if (changes(Channel::Shown)) target->setActive(shown);
}

}  // namespace oakhallow
