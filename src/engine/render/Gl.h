#pragma once

#include "engine/base/Math.h"

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct Bitmap;

struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Thin owners of OpenGL ES objects. Make them only while a picture is being drawn; destroy them at any time.
namespace gl {

/// Called by the window as its context goes, which takes every GL object with it.
void ForgetContext();

/// The name of a GL object, deleted with the handle unless its context went first.
class Handle {
public:
    using Delete = void (*)(int count, const unsigned* names);

    Handle() = default;
    Handle(unsigned name, Delete destroy);
    Handle(Handle&& other) noexcept
        : name(std::exchange(other.name, 0)), destroy(other.destroy), context(other.context) {}
    Handle& operator=(Handle other) noexcept;
    ~Handle();

    operator unsigned() const { return name; }

private:
    unsigned name = 0;
    Delete destroy = nullptr;
    int context = 0;
};

class Program {
public:
    /// The sources come without the version line and the default precision. Throws with the compiler's message.
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = {});

    void Use() const;
    // For the program in use. Uniforms are named by string literals; one that the program lacks is ignored.
    void Set(const char* uniform, int value);
    void Set(const char* uniform, float value);
    void Set(const char* uniform, const Vec2& value);
    void Set(const char* uniform, const Vec3& value);
    void Set(const char* uniform, const Vec4& value);
    void Set(const char* uniform, const Mat4& value);
    void Set(const char* uniform, std::span<const Vec4> values);

private:
    int Locate(const char* uniform);

    Handle handle;
    std::vector<std::pair<const char*, int>> locations;
};

/// `Red` has one byte a pixel.
enum class Format { Rgba, Red };
enum class Sampling { Nearest, Linear, RepeatingMipmaps };

/// The first row of the pixels is at v = 0.
class Texture {
public:
    Texture(int width, int height, Format format, const void* pixels = nullptr, Sampling sampling = Sampling::Linear);
    explicit Texture(const Bitmap& bitmap, Sampling sampling = Sampling::Linear);

    void Update(int x, int y, int width, int height, const void* pixels);
    void Bind(int unit = 0) const;
    glm::ivec2 Size() const { return size; }
    unsigned Name() const { return handle; }

private:
    Handle handle;
    glm::ivec2 size;
    Format format;
};

enum class Usage { Static, EveryFrame };

/// One input of a vertex shader, within a vertex.
struct Attribute {
    /// `UnitByte` reads 0..255 as 0..1.
    enum class Type { Float, Byte, UnitByte };

    int location;
    int components;
    Type type;
    std::size_t offset;
};

/// Triangles: a vertex buffer, an index buffer and their layout.
class Mesh {
public:
    using Index = std::uint32_t;

    Mesh(std::size_t vertexSize, std::initializer_list<Attribute> attributes);
    /// Adds a second buffer, which advances once per instance.
    void AddInstanceLayout(std::size_t instanceSize, std::initializer_list<Attribute> attributes);

    template <class List>
    void SetVertices(const List& list, Usage usage) {
        Upload(vertices, std::as_bytes(std::span(list)), usage);
    }
    template <class List>
    void SetInstances(const List& list) {
        Upload(instances, std::as_bytes(std::span(list)), Usage::EveryFrame);
    }
    void SetIndices(std::span<const Index> list, Usage usage);

    void Draw(int firstIndex, int indexCount, DrawStats& stats, int instanceCount = 1) const;

private:
    static void Upload(const Handle& buffer, std::span<const std::byte> bytes, Usage usage);

    Handle layout, vertices, indices, instances;
};

/// Something to draw into, with a depth buffer.
class Framebuffer {
public:
    /// With several samples it has no texture of its own to show: copy it to one that has.
    explicit Framebuffer(glm::ivec2 size, int samples = 1);

    /// Its bottom row is at v = 0.
    const Texture& Colors() const { return colors; }
    glm::ivec2 Size() const { return size; }
    unsigned Name() const { return handle; }

private:
    glm::ivec2 size;
    Texture colors;
    Handle handle, samplesBuffer, depthBuffer;
};

/// A rectangle of a framebuffer; number 0 is the window's.
struct Target {
    unsigned framebuffer = 0;
    glm::ivec2 origin{0};
    glm::ivec2 size{0};

    static Target Of(const Framebuffer& whole) { return {whole.Name(), {0, 0}, whole.Size()}; }
    static Target Current();

    void Bind() const;
    /// Stretches the colours to fit.
    void CopyTo(const Target& other) const;
    Bitmap Read() const;
};

enum class Blend { Off, Alpha, Premultiplied };
enum class Depth { Off, Test, TestAndWrite };
enum class Cull { Off, Back, Front };

void SetState(Blend blend, Depth depth = Depth::Off, Cull cull = Cull::Off);
/// The colours and the depth of the whole bound framebuffer.
void Clear(const Color& color);
/// Whether the processor does the drawing, so that every pixel is dear.
bool IsSoftware();

} // namespace gl
} // namespace engine
