#pragma once

#include <optional>

#include "foundation/Prelude.h"

namespace Engine {
class Animator;
class Camera;
}  // namespace Engine

// Timed calls, and the small numeric, geometric and device helpers that all of the game leans on.
namespace Wenmoor::GameUtils::Utils {

// ---- Timed calls, in scaled time. Each only makes a routine: StartRoutine(Utils::DoAfter(1, {this, [this] { ... }}))

// With no time to wait, the action runs inside the starting call.
Routine DoAfter(float time, Callback<> action);
Routine DoNextFrame(Callback<> action);
// Reports the progress once a frame: exactly 0 inside the starting call, and exactly 1 just before the completion.
Routine DoActionForDuration(float duration, Callback<float> repeatAction, Callback<> completionAction = {});

// ---- Animators

Routine ResetTrigger(Ref<Animator> animator, std::string trigger, float delay);
Routine ResetTrigger(Ref<Animator> animator, int triggerId, float delay);
bool HasParameter(std::string_view parameter, Ref<Animator> animator);
bool HasParameter(int parameter, Ref<Animator> animator);

// ---- Numbers. Divisors must not be zero.

// Never negative for a positive modulo.
int Mod(int value, int modulo);
float Mod(float value, float modulo);
// Wraps into 0..length. A negative whole multiple gives `length`, not 0.
float Loop(float t, float length);
// Clamped to 0..1.
float Normalize(float value, float min, float max);
// Not clamped.
float RemapValue(float oldValue, float oldMin, float oldMax, float newMin, float newMax);
// At frequency 1, t = 0..1 is half a period: one hump.
float Sin(float t, float frequency = 1, float amplitude = 1);
float Cos(float t, float frequency = 1, float amplitude = 1);
Vec2 Abs(Vec2 v);
Vec2 Polar(float length, float angleInRadians);

// From rest.
float CalculateFallDuration(float fallHeight, float g);
float CalculateFallDistanceAtTime(float time, float g);
// How high a throw with this upward speed rises.
float CalculateUpwardDistanceTravelled(float upwardForce, float g);

// Two values of 0..1, each kept to `precision` steps.
float PackTwoFloats(float value1, float value2, int precision);
std::pair<float, float> UnpackTwoFloats(float packedValue, int precision);

// -1..1, and a point in the cube of that range.
float SignedRandomValue();
Vec3 RandomVector();

// "ff8000", with no "#". Throws on fewer than six characters.
Color ColorFromHex(std::string_view hexString);
void SetHexColor(Color& c, std::string_view hex);
// Of an upper-case digit; anything else gives 0.
float HexToFloat(char hex);

// `iterations` + 1 keys of Sin over 0..1.
AnimationCurve KeyframeCurveSin(int iterations, float frequency, float amplitude);
// 0 up to 1 and back.
const AnimationCurve& JumpCurve();

// ---- Geometry

// A miss gives the zero vector.
Vec3 GetPlaneAndRayIntersectionPoint(const Plane& plane, const Ray& ray, bool includeReversedRayDirection = false);
// These two take the ray as a whole line.
Vec3 GetClosestPointOnRay(const Ray& ray, Vec3 position);
float SqrDistanceToRay(const Ray& ray, Vec3 point);

// Touching ends meet; parallel segments never do.
bool DoSegmentsIntersect2D(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4);
float SqrDistanceToSegment2D(Vec2 point, Vec2 p1, Vec2 p2);
float SqrDistanceBetweenTwoSegments2D(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4);

float AreaOfTriangleSquared(Vec3 pt1, Vec3 pt2, Vec3 pt3);
float AreaOfTriangle(Vec3 pt1, Vec3 pt2, Vec3 pt3);
Vec3 RandomPointInTriangle(Vec3 pt1, Vec3 pt2, Vec3 pt3);

// One frame of a critically damped turn. The caller keeps the velocity, in degrees a second, between frames.
Quat SmoothDampRotation(Quat currentRotation, Quat targetRotation, float& currentVelocity, float smoothTime,
                        bool unclamped = false);
// The nearest quarter turn about the up axis.
Quat GetClosestUpRotation(Quat refRotation);

// The nearest point of the navigation mesh, looked for in a radius that grows with each attempt.
std::optional<Vec3> TryFindNavMeshPosition(Vec3 position, int maxAttempts, float initialRadius, float radiusStep,
                                           int areaMask);

// ---- The view

bool IsVisibleByCamera(Vec3 point, Ref<Camera> camera);
// The same, were the camera's node at that pose: where a camera still on its way will see it.
bool IsVisibleByCameraFrom(Vec3 point, Ref<Camera> camera, Vec3 position, Quat rotation);
// The plane through the camera and the upright line at `viewportX` (0 is the left edge, 1 the right) and that depth.
Plane ViewSidePlane(Ref<Camera> camera, float viewportX, float depth = 1);
// Where a point meets the edge of the view when it moves along the camera's right axis.
Vec3 ScreenLeftPosition(Ref<Camera> camera, Vec3 position);
Vec3 ScreenLeftPosition(Ref<Camera> camera, Ref<Node> node);
Vec3 ScreenRightPosition(Ref<Camera> camera, Vec3 position);
Vec3 ScreenRightPosition(Ref<Camera> camera, Ref<Node> node);
// The point at the height of the view's edge, for a camera that looks along +z.
Vec3 ScreenTopPosition(Ref<Camera> camera, Vec3 position);
Vec3 ScreenTopPosition(Ref<Camera> camera, Ref<Node> node);
Vec3 ScreenBottomPosition(Ref<Camera> camera, Vec3 position);
Vec3 ScreenBottomPosition(Ref<Camera> camera, Ref<Node> node);
// Stands a wall `offset` beyond the left or right edge of the view, at its own depth, along that side of the view,
// which widens away from the camera, with its forward away from the camera: standing square, it would be further out
// near the camera, and what rolled out of sight there could come to rest short of it.
void StandBesideView(Ref<Node> wall, Ref<Camera> camera, bool left, float offset);

// Wider than 3:2.
bool IsWideScreenDevice();
bool IsDeviceAspectLargerThan(float value);
// The minimum at 4:3, the maximum from 2.3:1 on.
float GetScreenRatioOffset(Ref<Camera> camera, float minScreenEdgeOffset, float maxScreenEdgeOffset);

// ---- The device

// Seconds since 1970, and "yyyyMMddHHmmssfff"; both UTC.
std::int64_t TimeStamp();
std::string TimeStampString();
bool HasInternetAvailable();
// The app never runs inside an editor.
constexpr bool EditorIsClosing() { return false; }
void SendEmail(std::string_view emailAddress, std::string_view subject);
// Percent-encodes everything but letters, digits and "-._~"; a blank becomes "%20".
std::string URLEscape(std::string_view value);

}  // namespace Wenmoor::GameUtils::Utils
