#include "engine/render/gl/GlDevice.h"

#include <map>

#include <fmt/format.h>

#include "engine/base/Problems.h"
#include "engine/render/SoftwareDrawing.h"
#include "engine/render/gl/GlGeometry.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlTarget.h"
#include "engine/render/gl/GlTextures.h"
#include "engine/render/gl/ResourceCache.h"
#include "engine/render/gl/TexelCache.h"

namespace veltrix::engine {
namespace gl {
namespace {

using Kind = DrawCommand::Kind;
using Output = DrawCommand::Output;

void ClearTo(Color color) {
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

/// Each mask layer holds its own coverage times that of the masks around it, so content reads only the innermost.
/// A plain mask starts empty and is drawn through its parent; an inverted one starts as its parent and is erased.
class GlDevice final : public GraphicsDevice {
public:
    bool MakesPixels() const override { return true; }

    DeviceWork Draw(const RenderTexturePtr& texture, const Recording& recording, const PixelBox& area) override {
        _allocated = 0;
        _sampleBytes = 0;
        // A new target has no earlier picture to keep.
        const PixelBox whole{0, 0, texture->Width(), texture->Height()};
        const PixelBox drawn = TargetOf(texture).HasPicture() ? area : whole;
        _stream.Upload(recording, drawn, drawn == whole);
        // Multisampling matters only at the edges of triangles, and resolving it costs a pass of its own, which for a
        // software driver wakes all its threads. A part whose triangles cover its pixels whole, such as a clock's
        // digits, looks the same drawn straight into the picture.
        const bool isWholePixels =
            _stream.AreWholePixels() && !TargetOf(texture).HasOwnSamples() && !AnyMeshReaches(recording, drawn);
        if (isWholePixels && recording.DrawCallCount() > 0 && DrawsOnProcessor(texture, recording, drawn)) {
            return {.textureBytes = _allocated, .sampleBytes = _sampleBytes};
        }
        const bool needsSamples = recording.DrawCallCount() > 0 && !isWholePixels;
        GlTarget& target = PrepareTargets(texture, recording, needsSamples);
        const GLuint picture = needsSamples ? target.DrawFramebuffer() : target.ReadFramebuffer();
        glViewport(0, 0, texture->Width(), texture->Height());
        glEnable(GL_BLEND);
        glEnable(GL_SCISSOR_TEST);

        int drawCalls = 0;
        for (size_t index = 0; index < recording.commands.size(); ++index) {
            const DrawCommand& command = recording.commands[index];
            const PixelBox clip = command.clip.Intersection(drawn);
            if (clip.IsEmpty() || !Reaches(command, index, drawn)) continue;
            glScissor(clip.left, clip.bottom, clip.right - clip.left, clip.top - clip.bottom);
            glBindFramebuffer(GL_FRAMEBUFFER,
                              command.output == Output::Picture ? picture : target.MaskFramebuffer(command.maskDepth));
            if (command.kind == Kind::Clear) {
                ClearTo(command.color);
            } else if (command.kind == Kind::ClearMask) {
                StartMask(target, command);
            } else {
                const auto properties = std::span(recording.properties);
                DrawGeometry(target, command, index, properties.subspan(command.firstProperty, command.propertyCount),
                             texture->Size());
                ++drawCalls;
            }
        }
        const bool resolved = target.Resolve(needsSamples ? drawn : PixelBox{});
        return {.drawCalls = drawCalls,
                .resolves = resolved ? 1 : 0,
                .textureBytes = _allocated,
                .sampleBytes = _sampleBytes};
    }

    Bitmap ReadPixels(const RenderTexturePtr& texture, const PixelBox& area) override {
        Bitmap bitmap(area.right - area.left, area.top - area.bottom);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, TargetOf(texture).ReadFramebuffer());
        glReadPixels(area.left, area.bottom, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                     bitmap.pixels.data());
        for (int y = 0; y < bitmap.height / 2; ++y) {
            Color32* row = &bitmap.At(0, y);
            std::swap_ranges(row, row + bitmap.width, &bitmap.At(0, bitmap.height - 1 - y));
        }
        for (Color32& pixel : bitmap.pixels) {
            if (pixel.a != 255) pixel = pixel.Unpremultiplied();
        }
        return bitmap;
    }

    void Present(const RenderTexturePtr& texture, Vec2Int windowSize) override {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, TargetOf(texture).ReadFramebuffer());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glDisable(GL_SCISSOR_TEST);
        glBlitFramebuffer(0, 0, texture->Width(), texture->Height(), 0, 0, windowSize.x, windowSize.y,
                          GL_COLOR_BUFFER_BIT, GL_LINEAR);
    }

    bool Supports(TextureFormat format) const override { return gl::CanUpload(format); }

    void Sweep() override {
        // With units left bound from the frame's draws, the software driver kept the storage of some atlas pages
        // given up and deleted for good, 10 MB by the 200th level. Leaving every unit empty after each frame lets
        // a deleted texture's storage go.
        for (GLuint unit = 0; unit <= GlProgram::kMaskUnit; ++unit) {
            glActiveTexture(GL_TEXTURE0 + unit);
            glBindTexture(GL_TEXTURE_2D, 0);
        }
        glActiveTexture(GL_TEXTURE0);
        _texels.Sweep();
        _textures.EraseDead();
        _meshes.EraseDead();
        _targets.EraseDeadOr([](const RenderTexture& texture) { return !texture.IsCreated(); });
        _spares.LetGo();
    }

private:
    /// By the number of textures, and whether a mask is read.
    using Variants = std::map<std::pair<int, bool>, std::shared_ptr<GlProgram>>;

    static RenderTexturePtr AsLiveTarget(const TexturePtr& texture) {
        auto target = std::dynamic_pointer_cast<RenderTexture>(texture);
        return target && target->IsCreated() ? target : nullptr;
    }

    GlTarget& TargetOf(const RenderTexturePtr& texture) {
        GlTarget& target = _targets[texture];
        target.Prepare(*texture);
        return target;
    }

    /// Allocating and uploading disturb the bindings, so all of it is done before anything is drawn.
    GlTarget& PrepareTargets(const RenderTexturePtr& texture, const Recording& recording, bool needsSamples) {
        GlTarget& target = TargetOf(texture);
        if (needsSamples) _sampleBytes += target.PrepareSamples(recording, _samples);
        for (const DrawCommand& command : recording.commands) {
            if (command.kind == Kind::ClearMask) target.PrepareMasks(command.maskDepth + 1);
            for (int slot = 0; slot < command.textureCount; ++slot) {
                if (const auto shown = AsLiveTarget(command.textures[slot])) {
                    TargetOf(shown);
                } else {
                    // A software driver may finish what it has queued before it takes a texture's new pixels, which
                    // wakes all its threads; before the first clear nothing is queued.
                    BindUploaded(command.textures[slot]);
                }
            }
        }
        return target;
    }

    /// Draws a small change, such as a clock's next second, on the processor and puts it straight into the picture:
    /// a software driver wakes all its threads for any GL pass. Sending pixels into a texture that no queued pass
    /// reads, or reading one back, wakes none.
    bool DrawsOnProcessor(const RenderTexturePtr& texture, const Recording& recording, const PixelBox& area) {
        GlTarget& target = PrepareTargets(texture, recording, false);
        const auto triangles = [this](size_t command) { return _stream.TakenIndices(command); };
        const auto pixels =
            SoftwareDrawing::Draw(recording, area, triangles, [&](const TexturePtr& source, const PixelBox& box) {
                return _texels.Get(source, box,
                                   [&](const PixelBox& read, Color32* texels) { ReadTexels(source, read, texels); });
            });
        if (!pixels) return false;
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, target.Picture());
        glTexSubImage2D(GL_TEXTURE_2D, 0, area.left, area.bottom, area.right - area.left, area.top - area.bottom,
                        GL_RGBA, GL_UNSIGNED_BYTE, pixels->data());
        target.Resolve({});
        return true;
    }

    /// The texels as the GPU holds them, rows from the bottom.
    void ReadTexels(const TexturePtr& texture, const PixelBox& box, Color32* texels) {
        const int width = box.right - box.left;
        if (!texture->KeepsNoCopy() && !AsLiveTarget(texture)) {
            // Without pixels, as when unwritten or released, the device shows one transparent texel.
            if (texture->Data().empty()) {
                std::fill_n(texels, static_cast<size_t>(width) * (box.top - box.bottom), Color32(0, 0, 0, 0));
                return;
            }
            const auto* data = reinterpret_cast<const Color32*>(texture->Data().data());
            for (int y = box.bottom; y < box.top; ++y) {
                std::copy_n(data + static_cast<size_t>(y) * texture->Width() + box.left, width,
                            texels + static_cast<size_t>(y - box.bottom) * width);
            }
            return;
        }
        if (const auto target = AsLiveTarget(texture)) {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, TargetOf(target).ReadFramebuffer());
        } else {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, _texelReader.Name());
            glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _textures[texture].Name(),
                                   0);
        }
        glReadPixels(box.left, box.bottom, width, box.top - box.bottom, GL_RGBA, GL_UNSIGNED_BYTE, texels);
        // An attached texture would outlive its deletion.
        if (!AsLiveTarget(texture)) {
            glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
        }
    }

    /// Whether what the command draws can reach into the area.
    bool Reaches(const DrawCommand& command, size_t index, const PixelBox& area) const {
        if (command.kind == Kind::Triangles) return _stream.HasTriangles(index);
        if (command.kind != Kind::Mesh) return true;
        // A line is drawn a pixel wide about its path.
        const Rect bounds = command.meshToPixel.Bounds(command.mesh->GetBounds());
        return bounds.Max().x + 1 > area.left && bounds.Min().x - 1 < area.right && bounds.Max().y + 1 > area.bottom &&
               bounds.Min().y - 1 < area.top;
    }

    /// A mesh may have any edges.
    bool AnyMeshReaches(const Recording& recording, const PixelBox& area) const {
        for (size_t index = 0; index < recording.commands.size(); ++index) {
            const DrawCommand& command = recording.commands[index];
            if (command.kind == Kind::Mesh && !command.clip.Intersection(area).IsEmpty() &&
                Reaches(command, index, area)) {
                return true;
            }
        }
        return false;
    }

    static void StartMask(GlTarget& target, const DrawCommand& command) {
        const int layer = command.maskDepth;
        if (command.output == Output::InvertedMask && layer > 0) {
            target.Copy(target.MaskFramebuffer(layer - 1), target.MaskFramebuffer(layer));
        } else {
            ClearTo(command.output == Output::InvertedMask ? Color::White() : Color::Clear());
        }
    }

    void DrawGeometry(GlTarget& target, const DrawCommand& command, size_t index,
                      std::span<const PropertyBlock::Entry> properties, Vec2 targetSize) {
        const bool isErasing = command.output == Output::InvertedMask;
        const bool isMasked = command.maskDepth > 0 && !isErasing;
        glBlendFunc(isErasing ? GL_ZERO : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

        for (int slot = 0; slot < command.textureCount; ++slot) BindTexture(slot, command.textures[slot]);
        glActiveTexture(GL_TEXTURE0 + GlProgram::kMaskUnit);
        glBindTexture(GL_TEXTURE_2D, isMasked ? target.MaskTexture(command.maskDepth - 1) : 0);

        const int textureCount = command.textureCount > 2 ? DrawCommand::kMaxTextures : command.textureCount;
        const Shader& shader = command.shader ? *command.shader : *Shader::Default();
        ProgramFor(shader, textureCount, isMasked)->Use(command, properties, targetSize);
        if (command.mesh) {
            _meshes[command.mesh].Draw(command);
        } else {
            _stream.Draw(index);
        }
    }

    void BindTexture(int slot, const TexturePtr& texture) {
        glActiveTexture(GL_TEXTURE0 + slot);
        if (const auto target = AsLiveTarget(texture)) {
            GlTarget& shown = TargetOf(target);
            glBindTexture(GL_TEXTURE_2D, shown.Picture());
            // Only a trilinear filter reads the smaller levels, so only then are they made, once a drawing.
            const bool isTrilinear = texture->Filter() == FilterMode::Trilinear;
            if (isTrilinear) shown.UpdateMips();
            ApplySampling(*texture, isTrilinear);
        } else {
            BindUploaded(texture);
        }
    }

    void BindUploaded(const TexturePtr& texture) {
        // The page that a new one replaces has often gone by the new one's first drawing, and leaves it its storage.
        if (texture->KeepsNoCopy() && !_textures.Contains(texture)) _textures.EraseDead();
        _allocated += _textures[texture].Bind(*texture, _spares);
    }

    const std::shared_ptr<GlProgram>& ProgramFor(const Shader& shader, int textureCount, bool isMasked) {
        std::shared_ptr<GlProgram>& program = _programs[shader.source][{textureCount, isMasked}];
        if (program) return program;
        try {
            program = std::make_shared<GlProgram>(shader.source, textureCount, isMasked);
        } catch (const std::runtime_error& error) {
            if (shader.source.empty()) throw;
            Problems::Report(fmt::format("Shader '{}' does not compile: {}", shader.name, error.what()));
            program = ProgramFor(*Shader::Default(), textureCount, isMasked);
        }
        return program;
    }

    std::unordered_map<std::string, Variants> _programs;
    StreamedGeometry _stream;
    SpareStorage _spares;
    ResourceCache<Texture, UploadedTexture> _textures{[this](UploadedTexture& gone) { gone.LeaveTo(_spares); }};
    /// Texture storage allocated in the drawing under way.
    size_t _allocated = 0;
    /// Multisampled storage allocated in it.
    size_t _sampleBytes = 0;
    ResourceCache<Mesh, UploadedMesh> _meshes;
    SharedSamples _samples;
    ResourceCache<RenderTexture, GlTarget> _targets;
    TexelCache _texels;
    GlFramebuffer _texelReader;
};

}  // namespace
}  // namespace gl

std::unique_ptr<GraphicsDevice> CreateGlDevice() {
    return std::make_unique<gl::GlDevice>();
}

}  // namespace veltrix::engine
