#pragma once

#include "engine/render/drawable.h"

namespace tembarol {

/// Triangles in 3D. A face is seen from the side its normals point to.
struct Mesh {
    struct Vertex {
        Vec3 position, normal;
        Vec2 uv;
        Color color;
    };
    std::vector<Vertex> vertices;
    std::vector<int> indices;

    // These fill the unit cube round the origin; the object's scale gives them their size.
    static std::shared_ptr<const Mesh> cube();
    static std::shared_ptr<const Mesh> sphere();
    /// Upright.
    static std::shared_ptr<const Mesh> cylinder();
    /// Level, facing up.
    static std::shared_ptr<const Mesh> plane();

    /// A flat convex face, its corners clockwise as seen from the front.
    void addFace(std::initializer_list<Vec3> corners, Color color = {});
    /// A smooth surface: `at` gives the vertex for u and v from 0 to 1.
    void addGrid(int columns, int rows, const std::function<Vertex(float u, float v)>& at);
};

/// Shows a mesh, lit by the camera's light. A colour that is not opaque makes it translucent.
class Model : public Drawable {
public:
    Model(std::shared_ptr<const Mesh> mesh, Color color) : mesh(std::move(mesh)), color(color) {}

    std::shared_ptr<const Mesh> mesh;
    Color color;
    Picture picture;
    bool lit = true;
    bool twoSided = false;
    /// The strength of the highlight, for round things.
    float gloss = 0;

    bool isSolid() const override { return color.a * tint.a >= 1 && !additive && !picture; }
    void draw(Painter& painter) override;
};

}  // namespace tembarol
