#pragma once

#include <vector>

#include "platform/core/Random.h"
#include "platform/render/Drawable.h"
#include "platform/render/Sprite.h"

namespace oakhallow {

/// Each particle draws its own value from the range.
struct Range {
    float min = 0;
    float max = min;
};

/// Lengths, speeds and directions are in the node's space, so scaling or turning the node does the same to the effect.
struct ParticleSettings {
    std::vector<Sprite> sprites;  ///< Each particle takes one at random.
    float frameRate = 0;          ///< Above 0, particles run through the sprites instead.
    std::vector<Color> palette;   ///< Each particle takes one at random, if there are any.

    int burst = 0;            ///< Emitted at the start.
    float rate = 0;           ///< Emitted each second.
    float ratePerUnit = 0;    ///< Emitted for each unit that the node travels.
    float duration = 1;       ///< Seconds of emitting; also how long a pool lends the effect out.
    bool looping = false;     ///< Emits until it is stopped.
    bool prewarm = false;     ///< Starts as if it had been emitting for a lifetime.
    Vec2 area{0, 0};          ///< The size of the box in which particles are born.
    std::vector<Vec2> spots;  ///< Where the particles of the burst are born, in turn.

    Range lifetime{0.5f};
    Range size{0.2f};  ///< Of the sprite's longer side.
    float growth = 1;  ///< The size at death, as a factor.
    Range speed{0};
    Range direction{0, 360};
    Range rotation{0};
    Range spin{0};           ///< Degrees a second.
    bool alongPath = false;  ///< Points the sprite's right side the way that it flies.
    float gravity = 0;       ///< Downwards in the world; negative rises.
    float drag = 0;          ///< The share of speed lost in a second, roughly.

    float fadeIn = 0;  ///< Shares of the lifetime.
    float fadeOut = 0.4f;
    Color endTint{1, 1, 1, 1};  ///< Multiplied in more and more towards death.

    bool glows = false;          ///< Darkness does not dim it.
    bool followsNode = false;    ///< Live particles move with the node.
    LayerMask collidesWith = 0;  ///< A particle that hits a collider dies, and both nodes get `onParticleHit`.
};

/// Emits and moves small sprites in game time, whether or not frames are drawn. `play`, `stop` and `clear` reach the
/// systems on the node's descendants too.
class ParticleSystem : public Drawable {
public:
    ParticleSettings settings;
    Color startColor{1, 1, 1, 1};
    Vec2 shapeScale{1, 1};  ///< Multiplies `settings.area`.
    bool playOnEnable = true;

    /// A particle has hit this node at this point.
    Event<Ref<Node>, Vec2> collided;

    ParticleSystem() { sortingLayer = SortingLayer::Effects; }

    /// Starts emitting. A looping system that is emitting already just goes on.
    void play();
    /// Stops emitting; live particles run out.
    void stop();
    /// Removes the live particles.
    void clear();

    /// Emitting, or with live particles.
    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float duration() const { return settings.duration; }

    void draw(Batch& batch) const override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        Color color;
        float scale;  ///< The node's, when the particle was born.
        float size;
        float rotation;
        float spin;
        float lifetime;
        float age;
        int sprite;
    };

    void onEnable() override;
    void onDisable() override;
    void onLateFrame() override;

    void begin();
    void emitOver(float seconds);
    void emit(Vec2 spot, Vec2 worldShift = {0, 0});
    void advance(float seconds);
    float pick(Range range) { return random_.range(range.min, range.max); }

    std::vector<Particle> particles_;
    RandomGenerator random_;
    Vec2 lastPosition_{0, 0};
    float elapsed_ = 0;
    float owed_ = 0;  ///< The fraction of a particle that is still to be emitted.
    bool emitting_ = false;
    bool burstDue_ = false;
};

}  // namespace oakhallow
