/*
 * Mirrors the atlas's pages in textures and draws a batch's runs with two shader programs.
 * Vertices arrive already placed in pixels, so the GPU only scales them to clip space. The
 * constructor leaves the buffers, vertex layout and blend function set in the context, and each
 * later draw relies on finding them there. `upload` has to come before a draw that uses new pages,
 * and `capture` is the same `draw` aimed at a temporary framebuffer.
 */
#include "platform/render/Gpu.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "platform/render/Atlas.h"
#include "platform/render/Batch.h"
#include "platform/render/Display.h"

namespace oakhallow {

namespace {

// `pixelSize` is 2 divided by the picture's size, so with a width of 800, x = 400 becomes 400 *
// 0.0025 - 1 = 0, the middle. y counts up from the bottom. The flat output isn't interpolated: a
// triangle takes its overlay and saturation from its last vertex.
constexpr const char* vertexShader = R"(#version 300 es
uniform vec2 pixelSize;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerMultiply;
layout(location = 3) in vec4 cornerAdd;
out vec2 uv;
out vec4 multiply;
flat out vec4 addAndSaturation;
void main() {
    gl_Position = vec4(position * pixelSize - 1.0, 0.0, 1.0);
    uv = cornerUv;
    multiply = cornerMultiply;
    addAndSaturation = cornerAdd;
})";

constexpr const char* spriteShader = R"(#version 300 es
precision highp float;
uniform highp sampler2D page;
in vec2 uv;
in vec4 multiply;
flat in vec4 addAndSaturation;
out vec4 color;
void main() {
    vec4 texel = texture(page, uv);
    vec3 grey = vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114)));
    vec3 own = mix(grey, texel.rgb, addAndSaturation.a);
    float overlaid = clamp(grey.r * 5.0 - texel.a * 0.6, 0.0, texel.a);  // Spares dark outlines.
    color = vec4(own * multiply.rgb + addAndSaturation.rgb * overlaid, texel.a * multiply.a);
})";

constexpr const char* opaqueShader = R"(#version 300 es
precision highp float;
in vec4 multiply;
out vec4 color;
void main() { color = multiply; })";

// A failed compilation isn't reported here; it makes the link fail, which `makeProgram` checks.
// Deleting the shader only marks it, and it lives on for as long as the program holds it.
void attachShader(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint makeProgram(const char* fragmentShader) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, vertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, fragmentShader);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) throw DisplayError("The graphics driver could not build the game's shaders.");
    return program;
}

// Fixes the page's size for good and leaves its pixels undefined until `upload` fills them. With a
// single level there are no mipmaps to filter between, hence plain linear filtering.
GLuint makePage(glm::ivec2 size) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    }
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    }
    return texture;
}

// The attribute remembers the buffer bound to `GL_ARRAY_BUFFER` at this call, so that must be
// bound first. Bytes are normalised, so 255 reaches the shader as 1.0, while floats pass
// unchanged.
void describeAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(Batch::ScreenVertex),
                          reinterpret_cast<const void*>(offset));
}

template <class T>
void fillBuffer(GLenum target, const std::vector<T>& values) {
    // Replaces the buffer's whole store, so its size may differ from one draw to the next.
    glBufferData(target, static_cast<GLsizeiptr>(values.size() * sizeof(T)), values.data(), GL_STREAM_DRAW);
}

}  // namespace

// Needs a current context. The buffers' names aren't kept, because both stay bound and
// `fillBuffer` reaches them through their targets; binding others elsewhere would break `draw`.
Gpu::Gpu() : spriteProgram_(makeProgram(spriteShader)), opaqueProgram_(makeProgram(opaqueShader)) {
    std::array<GLuint, 2> buffers{};
    glGenBuffers(2, buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    describeAttribute(0, 2, GL_FLOAT, offsetof(Batch::ScreenVertex, position));
    describeAttribute(1, 2, GL_FLOAT, offsetof(Batch::ScreenVertex, uv));
    describeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Batch::ScreenVertex, multiply));
    describeAttribute(3, 4, GL_UNSIGNED_BYTE, offsetof(Batch::ScreenVertex, addAndSaturation));
    // Suits premultiplied colours. A source with alpha 0 but some colour leaves what is behind
    // intact and adds to it.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

// Textures are made or deleted to match the atlas before any pixels are copied, so a new page has
// storage by then. A page that is no longer held keeps its slot with name 0, which leaves the
// other page numbers valid.
void Gpu::upload(Atlas& atlas) {
    pages_.resize(static_cast<std::size_t>(atlas.pageCount()), 0);
    for (std::size_t page = 0; page < pages_.size(); ++page) {
        const bool held = atlas.holdsPage(static_cast<int>(page));
        if (held && pages_[page] == 0) pages_[page] = makePage(atlas.pageSize());
        if (!held && pages_[page] != 0) {
            const GLuint given = std::exchange(pages_[page], 0);
            glDeleteTextures(1, &given);
        }
    }
    for (const Atlas::Upload& upload : atlas.takeUploads()) {
        glBindTexture(GL_TEXTURE_2D, pages_[upload.page]);
        // Four bytes a pixel make each row's length a multiple of four, as GL's default row
        // alignment expects.
        glTexSubImage2D(GL_TEXTURE_2D, 0, upload.x, upload.y, upload.pixels.width, upload.pixels.height, GL_RGBA,
                        GL_UNSIGNED_BYTE, upload.pixels.rgba.data());
    }
}

void Gpu::draw(const Batch& batch, int width, int height, Color background) {
    glViewport(0, 0, width, height);
    // `glClear` obeys the scissor test, so the last run's clip would otherwise limit what is
    // cleared.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    fillBuffer(GL_ARRAY_BUFFER, batch.vertices());
    fillBuffer(GL_ELEMENT_ARRAY_BUFFER, batch.indices());
    for (const GLuint program : {spriteProgram_, opaqueProgram_}) {
        // Uniforms belong to a program, so both need the size, and they need it again whenever it
        // changes.
        glUseProgram(program);
        glUniform2f(glGetUniformLocation(program, "pixelSize"), 2 / static_cast<float>(width),
                    2 / static_cast<float>(height));
    }
    // Runs are drawn in the batch's order, since blending depends on what is already behind.
    for (const Batch::Run& run : batch.runs()) {
        if (run.page == Batch::opaque) {
            glUseProgram(opaqueProgram_);
            glDisable(GL_BLEND);
        } else {
            glUseProgram(spriteProgram_);
            glEnable(GL_BLEND);
            glBindTexture(GL_TEXTURE_2D, pages_[run.page]);
        }
        // The box is measured from the bottom left, like the vertices. One of no size draws
        // nothing, but GL rejects a negative size, so a clip's `max` must not lie below its `min`.
        const glm::ivec2 corner(run.clip.min);
        const glm::ivec2 size(run.clip.max - run.clip.min);
        glScissor(corner.x, corner.y, size.x, size.y);
        // The offset is in bytes: a run that starts at index 6 starts at byte 24.
        glDrawElements(GL_TRIANGLES, run.indexCount, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(run.firstIndex * sizeof(std::uint32_t)));
    }
}

// The renderbuffer must be attached before `draw`, which writes to whichever framebuffer is bound.
Bitmap Gpu::capture(const Batch& batch, int width, int height, Color background) {
    GLuint frameBuffer = 0;
    GLuint pixels = 0;
    glGenRenderbuffers(1, &pixels);
    glBindRenderbuffer(GL_RENDERBUFFER, pixels);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenFramebuffers(1, &frameBuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, pixels);

    draw(batch, width, height, background);
    Bitmap picture = Bitmap::blank(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
    // Swaps rows from the outside in. With a height of 5, rows 0 and 4 and rows 1 and 3 change
    // places, and row 2 stays.
    for (int y = 0; y < height / 2; ++y) {  // GL counts rows from the bottom.
        std::swap_ranges(picture.pixel(0, y), picture.pixel(0, y + 1), picture.pixel(0, height - 1 - y));
    }

    // Deleting the bound framebuffer brings back the default one, so the next `draw` goes to the
    // window again.
    glDeleteFramebuffers(1, &frameBuffer);
    glDeleteRenderbuffers(1, &pixels);
    return picture;
}

int Gpu::largestTextureSide() const {
    GLint side = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
    return side;
}

}  // namespace oakhallow
