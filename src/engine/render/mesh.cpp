/*
 * Builds the basic shapes on first request and hands out the same read-only mesh from then on. A
 * model is shaded on the processor: light, highlight and fog are worked out per vertex in world
 * space, model-space positions go to the painter, and then the triangles that face the viewer are
 * added. The painter must already hold this object's model matrix and camera, as both are read
 * from its state.
 */
#include "engine/render/mesh.h"

#include "engine/render/camera.h"
#include "engine/render/painter.h"

namespace tembarol {
namespace {

using SharedMesh = std::shared_ptr<const Mesh>;

SharedMesh build(void (*fill)(Mesh&)) {
    const auto mesh = std::make_shared<Mesh>();
    fill(*mesh);
    return mesh;
}

/// A unit square facing `normal`, `distance` from the origin.
void addSquare(Mesh& mesh, Vec3 normal, Vec3 up, float distance) {
    mesh.addGrid(1, 1, [&](float u, float v) {
        return Mesh::Vertex{normal * distance + glm::cross(normal, up) * (u - 0.5f) + up * (0.5f - v), normal, {u, v}};
    });
}

Vec3 level(float turns) {
    const Vec2 out = direction(turns * 360);
    return {out.x, 0, out.y};
}

}  // namespace

SharedMesh Mesh::cube() {
    static const SharedMesh shared = build([](Mesh& mesh) {
        for (const float sign : {1.f, -1.f}) {
            addSquare(mesh, {sign, 0, 0}, {0, 1, 0}, 0.5f);
            addSquare(mesh, {0, sign, 0}, {0, 0, 1}, 0.5f);
            addSquare(mesh, {0, 0, sign}, {0, 1, 0}, 0.5f);
        }
    });
    return shared;
}

SharedMesh Mesh::sphere() {
    static const SharedMesh shared = build([](Mesh& mesh) {
        // The 25 vertices at v = 0 all sit on the pole, so half the triangles below them have no
        // area. Those at u = 0 and u = 1 share a place but not a uv, which lets a picture wrap
        // right round.
        mesh.addGrid(24, 14, [](float u, float v) {
            const Vec3 out = level(u) * std::sin(v * pi) + Vec3{0, std::cos(v * pi), 0};
            return Vertex{out / 2.f, out, {u, v}};
        });
    });
    return shared;
}

SharedMesh Mesh::cylinder() {
    static const SharedMesh shared = build([](Mesh& mesh) {
        mesh.addGrid(28, 1, [](float u, float v) {
            return Vertex{level(u) / 2.f + Vec3{0, 0.5f - v, 0}, level(u), {u, v}};
        });
        // The caps have rim vertices of their own with the cap's normal, which keeps the edge
        // sharp under light. Here v = 0 is the centre and v = 1 the rim.
        for (const Vec3 cap : {Vec3{0, 1, 0}, Vec3{0, -1, 0}})
            mesh.addGrid(28, 1, [&](float u, float v) { return Vertex{(level(u) * v + cap) / 2.f, cap, {u, v}}; });
    });
    return shared;
}

SharedMesh Mesh::plane() {
    static const SharedMesh shared = build([](Mesh& mesh) { addSquare(mesh, {0, 1, 0}, {0, 0, 1}, 0); });
    return shared;
}

void Mesh::addFace(std::initializer_list<Vec3> corners, Color color) {
    if (corners.size() < 3) return;
    const Vec3* at = corners.begin();
    const Vec3 across = glm::cross(at[1] - at[0], at[2] - at[0]);
    // If the first three corners lie in a line, the floor gives a zero normal instead of a
    // division by zero.
    const Vec3 normal = across / std::max(glm::length(across), 1e-20f);
    const int first = static_cast<int>(vertices.size());
    for (const Vec3 corner : corners) vertices.push_back({corner, normal, {}, color});
    for (int i = first + 2; i < std::ssize(vertices); ++i) indices.insert(indices.end(), {first, i - 1, i});
}

void Mesh::addGrid(int columns, int rows, const std::function<Vertex(float, float)>& at) {
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            // With one column and one row on an empty mesh, the last vertex is 3 and `above` is 1,
            // giving triangles 0 1 3 and 0 3 2. Counting from the mesh's size lets several grids
            // share one mesh.
            const int here = static_cast<int>(vertices.size()), above = here - columns - 1;
            vertices.push_back(at(static_cast<float>(column) / columns, static_cast<float>(row) / rows));
            if (row > 0 && column > 0)
                indices.insert(indices.end(), {above - 1, above, here, above - 1, here, here - 1});
        }
    }
}

void Model::draw(Painter& painter) {
    const Camera* camera = painter.state().camera;
    if (!mesh || !camera) return;
    const TextureRegion region = picture ? painter.pictures().region(picture, 256) : TextureRegion{};
    const Mat4 model = painter.state().model;
    // Under uneven scale a normal turned by the model matrix would no longer stand at right angles
    // to the surface; the inverse transpose keeps it so.
    const glm::mat3 normalTurn = glm::transpose(glm::inverse(glm::mat3(model)));
    const Vec3 eye = camera->object().worldPosition(), forward = camera->object().worldRotation() * Vec3{0, 0, 1};
    const Vec3 toLight = -normalized(camera->lightDirection);

    const auto shade = [&](const Mesh::Vertex& vertex) {
        Color shaded = color * vertex.color;
        const Vec3 sight = Vec3(model * Vec4{vertex.position, 1}) - eye;
        if (lit) {
            const Vec3 normal = normalized(normalTurn * vertex.normal);
            // With an ambient of 0.4, light runs from 0.4 on faces turned away to 1.1 on those
            // that face the light; the painter cuts off what exceeds 1.
            const float light = camera->ambient + (1.1f - camera->ambient) * std::max(glm::dot(normal, toLight), 0.f);
            shaded = shaded * Color{light, light, light, 1};
            if (gloss > 0) {
                const float facing = std::max(glm::dot(normal, normalized(toLight - forward)), 0.f);
                shaded = shaded.lighter(gloss * std::pow(facing, 16.f));
            }
        }
        if (const auto& fog = camera->fog)
            shaded = lerp(shaded, fog->color.withAlpha(shaded.a), inverseLerp(fog->from, fog->to, glm::length(sight)));
        return shaded;
    };

    painter.use(region.texture);
    const int first = static_cast<int>(painter.vertices().size());
    for (const Mesh::Vertex& vertex : mesh->vertices)
        painter.vertex(vertex.position, shade(vertex),
                       region.texture ? region.uv.min() + region.uv.size() * vertex.uv : Atlas::whiteUv);

    // Faces turned away are dropped here, which halves the work and keeps translucent bodies clear.
    const Vec4 viewer = glm::inverse(model) * (camera->isPerspective() ? Vec4{eye, 1} : Vec4{-forward, 0});
    for (std::size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
        const int* corner = &mesh->indices[i];
        const Mesh::Vertex &a = mesh->vertices[corner[0]], &b = mesh->vertices[corner[1]],
                           &c = mesh->vertices[corner[2]];
        const Vec3 across = glm::cross(b.position - a.position, c.position - a.position);
        // With w = 1 the viewer is a point, with w = 0 a direction, so one formula serves both
        // kinds of camera.
        const float toViewer = glm::dot(across, Vec3(viewer) - a.position * viewer.w);
        // The product has the same sign whichever way the corners wind, so the normals alone
        // decide which side is the front. Triangles without area give 0 and are dropped unless
        // `twoSided`.
        if (twoSided || toViewer * glm::dot(across, a.normal + b.normal + c.normal) > 0)
            painter.triangle(first + corner[0], first + corner[1], first + corner[2]);
    }
}

}  // namespace tembarol
