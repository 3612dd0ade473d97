#pragma once

#include <vector>

#include "platform/scene/Node.h"

namespace oakhallow {

class Body;
class SpriteRenderer;

/// Small operations on nodes and values.
namespace ExtensionMethods {

// Each of these sets one coordinate and keeps the others: "loc" is local, z is depth, Euler y is the yaw.
inline void locScalX(Ref<Node> o, float x) { o->setLocalScale({x, o->localScale().y}); }
inline void locPosX(Ref<Node> o, float x) { o->setLocalPosition({x, o->localPosition().y}); }
inline void locPosY(Ref<Node> o, float y) { o->setLocalPosition({o->localPosition().x, y}); }
inline void locPosZ(Ref<Node> o, float z) { o->localDepth = z; }
inline void PosX(Ref<Node> o, float x) { o->setPosition({x, o->position().y}); }
inline void PosY(Ref<Node> o, float y) { o->setPosition({o->position().x, y}); }
inline void PosZ(Ref<Node> o, float z) { o->localDepth += z - o->depth(); }
inline void RotEulZ(Ref<Node> o, float zz) { o->setRotation(zz); }
inline void locRotEulZ(Ref<Node> o, float zz) { o->setLocalRotation(zz); }
inline void locRotEulY(Ref<Node> o, float zz) { o->setYaw(zz); }
/// Sets a sprite's opacity.
void ColorA(Ref<SpriteRenderer> o, float a);

/// The direction from one point to another, in [0, 360) degrees.
float AngleTo(Vec2 from, Vec2 to);
/// Turns `trans` by the angle between `StartPoz`, taken as a vector, and the way from `EndPoz` to it.
void ObliczKatZ(Ref<Node> trans, Vec2 StartPoz, Vec2 EndPoz);
/// The value `procent` percent of the way from `Min` to `Max`; not clamped.
inline float ObliczPozZProc(float Min, float Max, float procent) { return (Max - Min) / 100 * procent + Min; }
/// What fraction of the way from `min` to `max` a value lies; not clamped.
inline float ObslSkala(float min, float max, float wartoscZmienna) { return (wartoscZmienna - min) / (max - min); }

void SetLayerRecursively(Ref<Node> obj, int layer);
/// Switches every descendant on or off, but not `obj` itself.
void SetAktywnyRecursively(Ref<Node> obj, bool jaki);
/// Appends every descendant, depth first.
std::vector<Ref<Node>> GetAllChildren(Ref<Node> parent, std::vector<Ref<Node>> transformList = {});

/// Whether the main camera sees the point.
bool IsInView(Vec2 toCheck);
float KineticEnergy(const Body& rb);

}  // namespace ExtensionMethods
}  // namespace oakhallow
