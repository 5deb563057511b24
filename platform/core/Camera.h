#pragma once
// An orthographic camera looking along z. Its size is half the visible height
// in world units; the visible width follows the window's aspect.

#include "platform/core/Behaviour.h"
#include "platform/core/SceneObject.h"

namespace hs {

class Camera : public ComponentOf<Camera> {
public:
    float orthographicSize = 5.0f;
    Color background = Color::Hex(0x10141C);

    static Camera* main;  // set by the scene builder, cleared when the camera goes
    static void ResetStatics();  // as at launch: run by ProcessState when a session starts

    Camera() = default;
    Camera(const Camera&) = default;
    Camera& operator=(const Camera&) = default;
    ~Camera() override {
        if (main == this) main = nullptr;
    }

    // Maps a world point to screen pixels (y down) for a screen of the given size.
    Vector2 WorldToScreen(Vector3 world, float screenW, float screenH) const {
        Vector3 c = GetTransform().Position();
        float pxPerUnit = screenH / (2.0f * orthographicSize);
        return {screenW * 0.5f + (world.x - c.x) * pxPerUnit, screenH * 0.5f - (world.y - c.y) * pxPerUnit};
    }
    Vector3 ScreenToWorld(Vector2 screen, float screenW, float screenH) const {
        Vector3 c = GetTransform().Position();
        float unitsPerPx = 2.0f * orthographicSize / screenH;
        return {c.x + (screen.x - screenW * 0.5f) * unitsPerPx, c.y - (screen.y - screenH * 0.5f) * unitsPerPx, 0.0f};
    }
};

}  // namespace hs
