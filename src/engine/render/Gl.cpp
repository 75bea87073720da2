/*
 * Owns OpenGL ES 3 objects and wraps the calls that fill, bind and draw them. A Handle remembers
 * the context it was made in and deletes its name only while that context lasts. Programs,
 * textures, meshes and framebuffers hold such handles, so an exception in a constructor frees what
 * was made so far. GL works on whatever is bound, and many of these functions leave their own
 * object bound, so callers must not count on earlier bindings. To draw, bind a Target, set the
 * state, use a Program before setting its uniforms, bind textures and then draw a Mesh.
 */
#include "engine/render/Gl.h"

#include "engine/render/Bitmap.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <stdexcept>

namespace engine::gl {
namespace {

// Goes up by one with each lost context; a handle is alive while its own number equals this one.
int currentContext = 0;

Handle Generate(void (*generate)(int, unsigned*), Handle::Delete destroy) {
    unsigned name = 0;
    generate(1, &name);
    return {name, destroy};
}

/// Throws with the driver's log unless a shader compiled, or a program linked.
void Require(GLuint name, GLenum status, void (*getStatus)(GLuint, GLenum, GLint*),
             void (*getLog)(GLuint, GLsizei, GLsizei*, GLchar*), std::string_view step) {
    // Stays 0, which counts as failure, if GL writes nothing. A log longer than the buffer below
    // is cut off.
    GLint done = 0;
    getStatus(name, status, &done);
    if (done)
        return;
    char message[1024] = "";
    getLog(name, sizeof message, nullptr, message);
    throw std::runtime_error(fmt::format("a shader does not {}: {}", step, message));
}

Handle Compile(GLenum stage, std::string_view source, std::string_view defines) {
    // GL deletes shaders one at a time, so the lambda adapts that call to the array form that
    // Handle expects. The handle exists before the check, so a failed compile deletes the shader.
    Handle shader(glCreateShader(stage), [](int, const unsigned* name) { glDeleteShader(*name); });
    // GLSL requires the version line to come first, so the defines can only follow it.
    const std::string text = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", defines, source);
    const char* start = text.c_str();
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    Require(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, "compile");
    return shader;
}

GLenum PixelFormat(Format format) {
    return format == Format::Rgba ? GL_RGBA : GL_RED;
}

GLenum UsageHint(Usage usage) {
    return usage == Usage::Static ? GL_STATIC_DRAW : GL_STREAM_DRAW;
}

// The vertex array that is bound at the time records these attributes together with the buffer, so
// the caller must bind its layout first. Refilling the buffer later keeps its name, and the layout
// stays valid. A divisor of 0 advances per vertex, 1 per instance.
Handle DescribeBuffer(std::size_t stride, std::initializer_list<Attribute> attributes, int divisor) {
    Handle buffer = Generate(glGenBuffers, glDeleteBuffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(attribute.location);
        glVertexAttribPointer(attribute.location, attribute.components,
                              attribute.type == Attribute::Type::Float ? GL_FLOAT : GL_UNSIGNED_BYTE,
                              attribute.type == Attribute::Type::UnitByte, static_cast<GLsizei>(stride),
                              reinterpret_cast<const void*>(attribute.offset));
        glVertexAttribDivisor(attribute.location, divisor);
    }
    return buffer;
}

Handle AttachRenderbuffer(GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
    Handle buffer = Generate(glGenRenderbuffers, glDeleteRenderbuffers);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // Zero samples means ordinary storage. The new buffer goes to the framebuffer bound now, and
    // the caller must keep the handle for as long as that framebuffer is used.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

} // namespace

void ForgetContext() {
    // A new context may hand out the same names again; the changed count keeps old handles from
    // deleting them.
    ++currentContext;
}

Handle::Handle(unsigned name, Delete destroy) : name(name), destroy(destroy), context(currentContext) {}

// The argument is already a copy of its own, so after the swaps it carries the old object away and
// deletes it on return.
Handle& Handle::operator=(Handle other) noexcept {
    std::swap(name, other.name);
    std::swap(destroy, other.destroy);
    std::swap(context, other.context);
    return *this;
}

Handle::~Handle() {
    if (name && context == currentContext)
        destroy(1, &name);
}

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines)
    : handle(glCreateProgram(), [](int, const unsigned* name) { glDeleteProgram(*name); }) {
    // The temporary handle deletes the shader at the end of the statement, but GL keeps an
    // attached shader until its program goes.
    glAttachShader(handle, Compile(GL_VERTEX_SHADER, vertexSource, defines));
    glAttachShader(handle, Compile(GL_FRAGMENT_SHADER, fragmentSource, defines));
    glLinkProgram(handle);
    Require(handle, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, "link");
}

void Program::Use() const {
    glUseProgram(handle);
}

int Program::Locate(const char* uniform) {
    for (const auto& [name, location] : locations)
        if (name == uniform)
            return location;
    return locations.emplace_back(uniform, glGetUniformLocation(handle, uniform)).second;
}

void Program::Set(const char* uniform, int value) {
    glUniform1i(Locate(uniform), value);
}

void Program::Set(const char* uniform, float value) {
    glUniform1f(Locate(uniform), value);
}

void Program::Set(const char* uniform, const Vec2& value) {
    glUniform2fv(Locate(uniform), 1, &value.x);
}

void Program::Set(const char* uniform, const Vec3& value) {
    glUniform3fv(Locate(uniform), 1, &value.x);
}

void Program::Set(const char* uniform, const Vec4& value) {
    glUniform4fv(Locate(uniform), 1, &value.x);
}

void Program::Set(const char* uniform, const Mat4& value) {
    glUniformMatrix4fv(Locate(uniform), 1, GL_FALSE, &value[0].x);
}

void Program::Set(const char* uniform, std::span<const Vec4> values) {
    // The list needs at least one element, because its first one is read for the address.
    glUniform4fv(Locate(uniform), static_cast<GLsizei>(values.size()), &values.front().x);
}

Texture::Texture(int width, int height, Format format, const void* pixels, Sampling sampling)
    : handle(Generate(glGenTextures, glDeleteTextures)), size(width, height), format(format) {
    const bool mipmaps = sampling == Sampling::RepeatingMipmaps;
    const GLint filter = sampling == Sampling::Nearest ? GL_NEAREST : GL_LINEAR;
    Bind();
    // Rows are packed without padding. With GL's default of 4, a Red picture 5 pixels wide would
    // be read as 8 bytes a row. Update relies on this setting too.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, format == Format::Rgba ? GL_RGBA8 : GL_R8, width, height, 0, PixelFormat(format),
                 GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // The minifying filter must be set even without mipmaps, since GL's default asks for them and
    // the texture would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, mipmaps ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    if (mipmaps)
        glGenerateMipmap(GL_TEXTURE_2D);
}

Texture::Texture(const Bitmap& bitmap, Sampling sampling)
    : Texture(bitmap.width, bitmap.height, Format::Rgba, bitmap.pixels.data(), sampling) {}

void Texture::Update(int x, int y, int width, int height, const void* pixels) {
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, PixelFormat(format), GL_UNSIGNED_BYTE, pixels);
}

void Texture::Bind(int unit) const {
    // The unit stays active afterwards. The constructor and Update come through here with unit 0
    // and so displace the texture that was bound there.
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, handle);
}

Mesh::Mesh(std::size_t vertexSize, std::initializer_list<Attribute> attributes)
    : layout(Generate(glGenVertexArrays, glDeleteVertexArrays)), indices(Generate(glGenBuffers, glDeleteBuffers)) {
    // The layout must be bound first, because a vertex array remembers its index buffer from this
    // binding. SetIndices later reaches that buffer by binding the layout alone.
    glBindVertexArray(layout);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    vertices = DescribeBuffer(vertexSize, attributes, 0);
}

void Mesh::AddInstanceLayout(std::size_t instanceSize, std::initializer_list<Attribute> attributes) {
    glBindVertexArray(layout);
    instances = DescribeBuffer(instanceSize, attributes, 1);
    // Plain draws fetch the first instance too, so there must be one.
    SetInstances(std::vector<std::byte>(instanceSize));
}

void Mesh::Upload(const Handle& buffer, std::span<const std::byte> bytes, Usage usage) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), UsageHint(usage));
}

void Mesh::SetIndices(std::span<const Index> list, Usage usage) {
    glBindVertexArray(layout);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.size_bytes()), list.data(), UsageHint(usage));
}

void Mesh::Draw(int firstIndex, int indexCount, DrawStats& stats, int instanceCount) const {
    if (indexCount == 0)
        return;
    glBindVertexArray(layout);
    // GL wants the start as a byte offset: index 6 begins at byte 24.
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(firstIndex * sizeof(Index)), instanceCount);
    ++stats.drawCalls;
    // 36 indices drawn for 10 instances count as 12 * 10 = 120 triangles.
    stats.triangles += indexCount / 3 * instanceCount;
}

Framebuffer::Framebuffer(glm::ivec2 size, int samples)
    : size(size), colors(samples > 1 ? 1 : size.x, samples > 1 ? 1 : size.y, Format::Rgba),
      handle(Generate(glGenFramebuffers, glDeleteFramebuffers)) {
    // A framebuffer may be made in the middle of drawing, so the target is put back, and before
    // the throw as well. With several samples the texture is a 1x1 placeholder and a renderbuffer
    // takes the colours. Depth needs the same number of samples, or the framebuffer is incomplete.
    const Target previous = Target::Current();
    glBindFramebuffer(GL_FRAMEBUFFER, handle);
    if (samples > 1)
        samplesBuffer = AttachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    else
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colors.Name(), 0);
    depthBuffer = AttachRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    previous.Bind();
    if (!complete)
        throw std::runtime_error(fmt::format("cannot make a picture of {}x{}", size.x, size.y));
}

Target Target::Current() {
    GLint framebuffer = 0;
    GLint viewport[4] = {};
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_VIEWPORT, viewport);
    return {static_cast<unsigned>(framebuffer), {viewport[0], viewport[1]}, {viewport[2], viewport[3]}};
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(origin.x, origin.y, size.x, size.y);
}

void Target::CopyTo(const Target& other) const {
    const glm::ivec2 end = origin + size;
    const glm::ivec2 otherEnd = other.origin + other.size;
    // Binding the other target sets both the reading and the drawing side, so the source must be
    // bound after it. The other target stays bound for drawing. A source with several samples
    // needs the same rectangle on both sides.
    other.Bind();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(origin.x, origin.y, end.x, end.y, other.origin.x, other.origin.y, otherEnd.x, otherEnd.y,
                      GL_COLOR_BUFFER_BIT, size == other.size ? GL_NEAREST : GL_LINEAR);
}

Bitmap Target::Read() const {
    Bitmap bitmap(size.x, size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadPixels(origin.x, origin.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // GL delivers the bottom row first, whereas a Bitmap starts at the top.
    bitmap.FlipVertically();
    return bitmap;
}

void SetState(Blend blend, Depth depth, Cull cull) {
    Switch(GL_BLEND, blend != Blend::Off);
    // Alpha is always added with factor 1, so the target collects premultiplied colour: white at
    // alpha 0.5 over a transparent ground gives colour 0.5 and alpha 0.5, not 0.25.
    glBlendFuncSeparate(blend == Blend::Alpha ? GL_SRC_ALPHA : GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                        GL_ONE_MINUS_SRC_ALPHA);
    Switch(GL_DEPTH_TEST, depth != Depth::Off);
    // Equal depth passes, so a second pass over the same surface still draws.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(depth == Depth::TestAndWrite);
    Switch(GL_CULL_FACE, cull != Cull::Off);
    glCullFace(cull == Cull::Front ? GL_FRONT : GL_BACK);
}

void Clear(const Color& color) {
    // glClear obeys the scissor and the depth mask, so either could leave old content behind.
    // Afterwards the scissor is off and depth writing is on.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Needs a current context. A software renderer of another name counts as hardware.
bool IsSoftware() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

} // namespace engine::gl
