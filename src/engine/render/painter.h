#pragma once

#include <span>

#include "engine/render/pictures.h"
#include "engine/render/style.h"

namespace tembarol {

class Camera;

/// Collects one frame as batches of triangles. Everything is transformed and lit here, so the GPU needs only a shader
/// for pictures and one for plain colour.
/// Shapes take the current object's own coordinates and come out with smooth edges.
class Painter {
public:
    enum class Depth { Ignore, Test, TestAndWrite };
    struct Vertex {
        Vec4 clip;
        Vec2 uv;
        std::uint8_t rgba[4];
    };
    struct Batch {
        std::shared_ptr<Texture> texture;  ///< Null for plain colour.
        Rect scissor;                      ///< In pixels from the bottom left.
        Depth depth;
        int firstIndex;
    };
    /// Where a shape hides everything drawn before it, whatever that is: an opaque box's face, inside its rounded
    /// corners and soft edge. In pixels from the bottom left; the shape's triangles start at `firstTriangle`.
    struct Cover {
        Rect rect;
        int firstTriangle;
        bool operator==(const Cover&) const = default;
    };
    /// What applies to everything drawn until the next `begin`.
    struct State {
        Mat4 view{1};  ///< World to clip space.
        Mat4 model{1};
        Color tint;
        Rect scissor;
        Depth depth = Depth::Ignore;
        bool additive = false;
        const Camera* camera = nullptr;  ///< Null under a canvas.
    };

    Painter(Pictures& pictures, Vec2 pixels) : pictures_(pictures), pixels_(pixels) {}

    /// Starts the next frame, keeping the memory.
    void reset(Vec2 pixels);
    void begin(const State& state);
    const State& state() const { return state_; }
    /// Ends the frame: a small patch of plain colour between two pictures of one atlas page joins their batch, since
    /// in a software renderer a batch of its own costs more than the texture reads it saves.
    void finish();
    /// Goes on in other coordinates; the identity is the world's.
    void setModel(const Mat4& model);

    void box(const Rect& rect, const BoxStyle& style);
    void disc(Vec2 centre, float radius, Color color);
    /// Part of a ring, `sweep` degrees counter-clockwise from `from`; an inner radius of 0 makes it a pie slice.
    void arc(Vec2 centre, float inner, float outer, float from, float sweep, Color color);
    /// Convex, or at least with every corner in sight of its middle.
    void polygon(std::span<const Vec2> corners, Color color);
    /// Width and colour run from the first point to the last. In 3D it faces the camera.
    void stroke(std::span<const Vec3> points, float startWidth, float endWidth, Color start, Color end);
    /// `part` is the share of the picture shown, from its top left. A negative width or height mirrors it.
    void picture(const Picture& picture, const Rect& rect, Color color = {}, const Rect& part = {0, 0, 1, 1});
    void roundedPicture(const Picture& picture, const Rect& rect, float radius, Color color = {},
                        const Rect& part = {0, 0, 1, 1});
    void region(const TextureRegion& region, const Rect& rect, Color color, const Rect& part = {0, 0, 1, 1});

    // Raw triangles: choose a texture (null for plain colour), add vertices, join them.
    void use(const std::shared_ptr<Texture>& texture);
    int vertex(Vec3 position, Color color, Vec2 uv = Atlas::whiteUv);
    void triangle(int a, int b, int c) {
        if (!invisible(a, b, c)) indices_.insert(indices_.end(), {a, b, c});
    }
    void quad(int a, int b, int c, int d) {
        triangle(a, b, c);
        triangle(a, c, d);
    }

    /// How many pixels one unit along x and along y covers here.
    Vec2 pixelsPerUnit() const { return pixelsPerUnit_; }
    /// The nearest point that lies on a pixel corner; unchanged when the object is turned.
    Vec2 snapped(Vec2 point) const;
    Vec2 toPixels(Vec3 point) const;
    /// False when the rectangle certainly cannot be seen.
    bool sees(const Rect& rect) const;

    Pictures& pictures() const { return pictures_; }
    Vec2 pixels() const { return pixels_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    const std::vector<Batch>& batches() const { return batches_; }
    const std::vector<Cover>& covers() const { return covers_; }
    Color background = colors::black;

private:
    /// A loop of vertices round a rounded rectangle, counter-clockwise from its top right corner.
    struct Loop {
        int first, count;
    };
    template <class Shade>
    Loop loop(const Rect& rect, float radius, Vec2 grow, int cornerSteps, Shade shade);
    template <class Shade>
    void fillRounded(const Rect& rect, float radius, Shade shade);
    void join(Loop a, Loop b);
    /// Notes the part of a box about to be filled with an opaque face that it hides.
    void cover(const Rect& face, float radius);
    int cornerSteps(float radius) const;
    float pixel() const { return 2 / (pixelsPerUnit_.x + pixelsPerUnit_.y); }
    /// A triangle whose corners are all of no colour and cover nothing changes no pixel (alpha is premultiplied), so
    /// it is left out, unless it writes depth.
    bool invisible(int a, int b, int c) const {
        const auto none = [&](int v) {
            const std::uint8_t* rgba = vertices_[v].rgba;
            return (rgba[0] | rgba[1] | rgba[2] | rgba[3]) == 0;
        };
        return state_.depth != Depth::TestAndWrite && none(a) && none(b) && none(c);
    }

    Pictures& pictures_;
    Vec2 pixels_;
    State state_;
    Mat4 toClip_{1};
    Vec2 pixelsPerUnit_{1};
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Batch> batches_;
    std::vector<Cover> covers_;
};

}  // namespace tembarol
