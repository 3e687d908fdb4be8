#include "engine/render/gpu.h"

#include <cstring>
#include <span>
#include <utility>

#include <GLES3/gl3.h>
#include <SDL_video.h>
// After the core header, which it builds on.
#include <GLES2/gl2ext.h>

namespace tembarol {
namespace {

constexpr const char* vertexShader = R"(#version 300 es
layout(location = 0) in vec4 clip;
layout(location = 1) in vec2 uvIn;
layout(location = 2) in vec4 colorIn;
out vec2 uv;
out vec4 color;
void main() { gl_Position = clip; uv = uvIn; color = colorIn; })";

// Shapes of plain colour are most of what covers the screen, and sampling a texture for each of their pixels would
// double the cost of filling them in a software renderer, so they have a shader of their own.
constexpr const char* pictureShader = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() { result = texture(picture, uv) * color; })";

constexpr const char* plainShader = R"(#version 300 es
precision highp float;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() { result = color; })";

unsigned compile(const char* fragmentShader) {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, vertexShader}, {GL_FRAGMENT_SHADER, fragmentShader}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("the graphics driver cannot compile OpenGL ES 3 shaders");
    return program;
}

void describeVertices() {
    GLuint buffers[2];
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    using Vertex = Painter::Vertex;
    const auto attribute = [](GLuint index, int count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
    };
    attribute(0, 4, GL_FLOAT, offsetof(Vertex, clip));
    attribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, rgba));
}

template <class T>
void upload(GLenum buffer, const std::vector<T>& values) {
    glBufferData(buffer, values.size() * sizeof(T), values.data(), GL_STREAM_DRAW);
}

void scissor(const Rect& rect, Cell corner, int flippedHeight) {
    Cell from = corner + Cell(rect.min());
    const Cell size = rect.size();
    if (flippedHeight) from.y = flippedHeight - from.y - size.y;
    glScissor(from.x, from.y, size.x, size.y);
}

/// Whether each of the triangles lays its texture's texels one to one onto the pixels, each texel's centre on a pixel's
/// centre, as a picture drawn at the size it was made for does. There filtering gives back each texel as it is, so
/// taking the nearest texel gives the same pixels for a good deal less work. A plain shape in a picture's batch, all
/// on the atlas's white texels, comes out the same either way.
bool texelsMeetPixels(const std::vector<Painter::Vertex>& vertices, std::span<const int> indices,
                      const Texture& texture, Vec2 pixels) {
    constexpr float near = 1e-3f;
    const Vec2 texels{texture.width, texture.height};
    const auto whole = [&](float value) { return std::abs(value - std::round(value)) < near; };
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vec2 at[3], texel[3];
        bool white = texture.isAtlas;
        for (int corner = 0; corner < 3; ++corner) {
            const Painter::Vertex& vertex = vertices[indices[i + corner]];
            if (std::abs(vertex.clip.w - 1) > 1e-6f) return false;
            at[corner] = (Vec2(vertex.clip) + 1.f) * pixels / 2.f;
            texel[corner] = vertex.uv * texels;
            white &= vertex.uv == Atlas::whiteUv;
        }
        if (white) continue;
        // Along each axis a texel step is a pixel step, one way or the other: nothing is stretched, turned or leant.
        for (int axis = 0; axis < 2; ++axis) {
            float direction = 0;
            for (int corner = 1; corner < 3; ++corner) {
                const float moved = at[corner][axis] - at[0][axis], along = texel[corner][axis] - texel[0][axis];
                if (std::abs(std::abs(moved) - std::abs(along)) > near) return false;
                if (std::abs(along) < near) continue;
                const float sign = moved * along > 0 ? 1.f : -1.f;
                if (direction != 0 && sign != direction) return false;
                direction = sign;
            }
            if (direction == 0 || !whole(at[0][axis] - direction * texel[0][axis])) return false;
        }
    }
    return true;
}

/// Whether the triangles hide whatever is under them: every texel and every corner covers fully.
bool hides(const std::vector<Painter::Vertex>& vertices, std::span<const int> indices, const Texture* texture) {
    if (texture && !texture->opaque) return false;
    return std::ranges::all_of(indices, [&](int index) { return vertices[index].rgba[3] == 255; });
}

/// Whether the batch is a single rectangle that hides all of `area`, so that nothing there needs clearing first.
bool hidesAll(const std::vector<Painter::Vertex>& vertices, const Painter::Batch& batch, std::span<const int> indices,
              const Rect& area, Vec2 pixels) {
    if (indices.size() != 6 || batch.depth != Painter::Depth::Ignore || batch.scissor.intersection(area) != area ||
        !hides(vertices, indices, batch.texture.get()))
        return false;
    Vec2 at[6], low{1e9f}, high{-1e9f};
    for (int corner = 0; corner < 6; ++corner) {
        const Vec4 clip = vertices[indices[corner]].clip;
        if (clip.w != 1) return false;
        at[corner] = (Vec2(clip) + 1.f) * pixels / 2.f;
        low = glm::min(low, at[corner]);
        high = glm::max(high, at[corner]);
    }
    // Every corner on a corner of the box, and the two triangles as large as the box: it is the box.
    double twice = 0;
    for (int corner = 0; corner < 6; ++corner) {
        const Vec2 p = at[corner];
        if ((p.x != low.x && p.x != high.x) || (p.y != low.y && p.y != high.y)) return false;
        if (corner % 3 == 0)
            twice += std::abs(static_cast<double>(at[corner + 1].x - p.x) * (at[corner + 2].y - p.y) -
                              static_cast<double>(at[corner + 2].x - p.x) * (at[corner + 1].y - p.y));
    }
    const Rect box = Rect::between(low, high);
    return std::abs(twice / 2 - static_cast<double>(box.w) * box.h) < 1 && box.intersection(area) == area;
}

}  // namespace

Gpu::Gpu(bool windowKeepsPixels)
    : windowKeeps_(windowKeepsPixels),
      still_(windowKeepsPixels),
      pictureProgram_(compile(pictureShader)),
      plainProgram_(compile(plainShader)) {
    // The window's own buffer is kept upside down in memory, and the rasteriser's rounding and its rule for pixels on
    // an edge follow that. The kept copy is drawn the same way up, so that it holds exactly the pixels the window
    // would; with no way to turn the clip space over, everything is drawn straight to the window.
    if (SDL_GL_ExtensionSupported("GL_EXT_clip_control"))
        clipControl_ = reinterpret_cast<void (*)(unsigned, unsigned)>(SDL_GL_GetProcAddress("glClipControlEXT"));
    describeVertices();
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    glGenSamplers(1, &nearestSampler_);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glSamplerParameteri(nearestSampler_, filter, GL_NEAREST);
    for (const GLenum side : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glSamplerParameteri(nearestSampler_, side, GL_CLAMP_TO_EDGE);
}

void Gpu::setWindowKeepsPixels(bool keeps) {
    windowKeeps_ = keeps;
    still_.setWindowKeepsPixels(keeps);
}

void Gpu::bind(Texture& texture) {
    if (!texture.name) {
        texture.name.reset(new unsigned, [dropped = dropped_](const unsigned* name) {
            dropped->push_back(*name);
            delete name;
        });
        glGenTextures(1, texture.name.get());
        glBindTexture(GL_TEXTURE_2D, *texture.name);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, texture.width, texture.height);
        for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
            glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
        for (const GLenum side : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glTexParameteri(GL_TEXTURE_2D, side, GL_CLAMP_TO_EDGE);
    }
    glBindTexture(GL_TEXTURE_2D, *texture.name);
    for (const auto& [x, y, pixels] : std::exchange(texture.uploads, {}))
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels.rgba.data());
}

void Gpu::makeLayer(Cell size) {
    if (layerSize_ == size) return;
    if (!layerFramebuffer_) glGenFramebuffers(1, &layerFramebuffer_);
    if (layerColor_) glDeleteRenderbuffers(1, &layerColor_);
    glGenRenderbuffers(1, &layerColor_);
    glBindRenderbuffer(GL_RENDERBUFFER, layerColor_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    if (layerDepth_) glDeleteRenderbuffers(1, &layerDepth_);
    glGenRenderbuffers(1, &layerDepth_);
    glBindRenderbuffer(GL_RENDERBUFFER, layerDepth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, layerFramebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, layerColor_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, layerDepth_);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    layerSize_ = size;
}

void Gpu::drawBatches(const Painter& painter, const StillLayer::Plan& plan, const StillLayer::Pass& pass, Cell corner,
                      int flippedHeight) {
    unsigned program = 0;
    const std::span<const int> indices = plan.indices;
    for (int i = pass.firstBatch; i < pass.firstBatch + pass.batchCount; ++i) {
        const Painter::Batch& batch = plan.batches[i];
        const int end = i + 1 < static_cast<int>(plan.batches.size()) ? plan.batches[i + 1].firstIndex
                                                                      : static_cast<int>(plan.indices.size());
        if (const unsigned wanted = batch.texture ? pictureProgram_ : plainProgram_; wanted != program) {
            glUseProgram(program = wanted);
            ++programSwitches_;
        }
        if (batch.texture) {
            bind(*batch.texture);
            const bool nearest =
                samplesNearestWhereExact &&
                texelsMeetPixels(painter.vertices(), indices.subspan(batch.firstIndex, end - batch.firstIndex),
                                 *batch.texture, painter.pixels());
            glBindSampler(0, nearest ? nearestSampler_ : 0);
            nearestBatches_ += nearest;
        }
        // What hides everything under it is drawn as it is: blending would only mix in nothing of what is there.
        (hides(painter.vertices(), indices.subspan(batch.firstIndex, end - batch.firstIndex), batch.texture.get())
             ? glDisable
             : glEnable)(GL_BLEND);
        scissor(batch.scissor.intersection(pass.area), corner, flippedHeight);
        (batch.depth == Painter::Depth::Ignore ? glDisable : glEnable)(GL_DEPTH_TEST);
        glDepthMask(batch.depth == Painter::Depth::TestAndWrite);
        glDrawElements(GL_TRIANGLES, end - batch.firstIndex, GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(batch.firstIndex * sizeof(int)));
    }
}

void Gpu::clear(const Painter& painter, const StillLayer::Plan& plan, const StillLayer::Pass& pass, Cell corner,
                int flippedHeight) {
    // A backdrop that hides the whole part is its clearing.
    const bool hidden = pass.batchCount > 0 && [&] {
        const int first = pass.firstBatch;
        const Painter::Batch& batch = plan.batches[first];
        const int end = first + 1 < static_cast<int>(plan.batches.size()) ? plan.batches[first + 1].firstIndex
                                                                          : static_cast<int>(plan.indices.size());
        return hidesAll(painter.vertices(), batch,
                        std::span<const int>(plan.indices).subspan(batch.firstIndex, end - batch.firstIndex), pass.area,
                        painter.pixels());
    }();
    // Depth is cleared only where something will test it; every part that does clears it first.
    const auto passBatches = std::span(plan.batches).subspan(pass.firstBatch, pass.batchCount);
    const bool depth =
        std::ranges::any_of(passBatches, [](const Painter::Batch& b) { return b.depth != Painter::Depth::Ignore; });
    if (hidden && !depth) return;
    scissor(pass.area, corner, flippedHeight);
    glDepthMask(GL_TRUE);
    glClearColor(painter.background.r, painter.background.g, painter.background.b, 1);
    glClear((hidden ? 0 : GL_COLOR_BUFFER_BIT) | (depth ? GL_DEPTH_BUFFER_BIT : 0));
}

void Gpu::draw(const Painter& painter, Cell corner, Cell window) {
    glDeleteTextures(static_cast<GLsizei>(dropped_->size()), dropped_->data());
    dropped_->clear();

    // The bars beside the canvas are drawn with a whole frame only.
    if (corner != std::exchange(lastCorner_, corner)) still_.forget();
    const bool keeps = keepsStillPicture && (windowKeeps_ || clipControl_);
    const StillLayer::Plan& plan = keeps ? still_.plan(painter) : still_.plain(painter);
    lastPlan_ = &plan;
    programSwitches_ = nearestBatches_ = 0;
    if (plan.use == StillLayer::Use::Update && plan.indices.empty() && windowKeeps_) return;  // nothing changed
    const Cell size = painter.pixels();
    upload(GL_ARRAY_BUFFER, painter.vertices());
    upload(GL_ELEMENT_ARRAY_BUFFER, plan.indices);
    glEnable(GL_SCISSOR_TEST);

    // The bars beside a canvas that does not fill the window are cleared with every whole frame.
    const bool bars = corner != Cell{0} || size != window;
    const auto clearBars = [&] {
        glDisable(GL_SCISSOR_TEST);
        glClearColor(painter.background.r, painter.background.g, painter.background.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_SCISSOR_TEST);
    };
    if (plan.use == StillLayer::Use::None || windowKeeps_) {
        glViewport(corner.x, corner.y, size.x, size.y);
        if (plan.use == StillLayer::Use::None && bars) clearBars();
        for (const StillLayer::Pass& pass : plan.passes) {
            clear(painter, plan, pass, corner, 0);
            drawBatches(painter, plan, pass, corner, 0);
        }
        glEnable(GL_BLEND);
        return;
    }

    makeLayer(size);
    glBindFramebuffer(GL_FRAMEBUFFER, layerFramebuffer_);
    glViewport(0, 0, size.x, size.y);
    clipControl_(GL_UPPER_LEFT_EXT, GL_NEGATIVE_ONE_TO_ONE_EXT);
    for (const StillLayer::Pass& pass : plan.passes) {
        clear(painter, plan, pass, {0, 0}, size.y);
        drawBatches(painter, plan, pass, {0, 0}, size.y);
    }
    glEnable(GL_BLEND);
    clipControl_(GL_LOWER_LEFT_EXT, GL_NEGATIVE_ONE_TO_ONE_EXT);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    glViewport(corner.x, corner.y, size.x, size.y);
    if (bars) clearBars();
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, layerFramebuffer_);
    glBlitFramebuffer(0, 0, size.x, size.y, corner.x, corner.y + size.y, corner.x + size.x, corner.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}

Bitmap Gpu::read(Cell corner, Cell size) const {
    Bitmap bitmap = Bitmap::blank(size.x, size.y);
    glReadPixels(corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.rgba.data());
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(bitmap.at(0, y), bitmap.at(0, y + 1), bitmap.at(0, size.y - 1 - y));
    for (std::size_t alpha = 3; alpha < bitmap.rgba.size(); alpha += 4) bitmap.rgba[alpha] = 255;
    return bitmap;
}

}  // namespace tembarol
