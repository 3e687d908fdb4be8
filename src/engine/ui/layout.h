#pragma once

#include <optional>

#include "engine/render/style.h"
#include "engine/scene/scene.h"

namespace tembarol::ui {

/// The root of a tree of widgets, covering the screen.
class Canvas : public Behaviour {
public:
    explicit Canvas(int order = 0) : order(order) {}

    /// Higher draws later, and below 0 it draws behind the world. Kept canvases come after all others.
    int order;

    bool isBehindWorld() const { return order < 0 && !object().kept(); }
};

/// A widget's rectangle: what is asked for, and what the layout made of it. Set it through `Widget`.
class Box : public Behaviour {
public:
    /// One direction's wishes; the horizontal one runs from the left and the vertical one from the top.
    struct Span {
        std::optional<float> start, end, length;
        Vec2 share{0, 1};  ///< The part of the parent that it is placed in.
    };
    enum class Flow { Free, Row, Column, Grid };

    Span horizontal, vertical;
    float weight = 1;
    bool floating = false;
    bool fitsHeight = false;
    bool passThrough = false;

    Flow flow = Flow::Free;
    float gap = 0;
    Vec2 padding{0};
    Align justify = Align::Start;
    int columns = 1;
    float cellHeight = 0;

    /// The result; its centre is the object's origin.
    Vec2 size{0};

    /// How a control shows that it is pressed or switched off.
    float feedbackScale = 1;
    Color feedbackTint;

    bool contains(Vec2 screenPoint) const;
};

/// Works out every shown widget's rectangle. The engine does so before it draws or routes a press.
void layOut(Scene& scene);
/// The shown canvases, from the back to the front.
std::vector<Canvas*> canvasesInOrder(const Scene& scene);

}  // namespace tembarol::ui
