/*
 * Ties a sprite's texture to a subject that the renderer later asks to paint it: either a
 * component's own object, read afresh at each painting, or a template inspected on demand.
 */
#include "engine/render/ModelPortrait.h"

#include "engine/scene/Templates.h"

namespace hh {
namespace {

class ObjectSubject final : public PortraitSubject {
public:
    explicit ObjectSubject(ModelPortrait& portrait) : m_Portrait(portrait) {}

    bool IsLive() const override { return m_Portrait && m_Portrait->live; }
    void Sit(const Painter& paint) const override {
        if (m_Portrait) paint(m_Portrait->Object(), {m_Portrait->eye, m_Portrait->lookAt, m_Portrait->fieldOfView});
    }

private:
    // Sprites share the texture and can outlive the portrait, so this is tested before each use;
    // once it is gone, nothing is painted.
    Ref<ModelPortrait> m_Portrait;
};

class TemplateSubject final : public PortraitSubject {
public:
    TemplateSubject(std::string path, const View& view) : m_Path(std::move(path)), m_View(view) {}

    bool IsLive() const override { return false; }
    void Sit(const Painter& paint) const override {
        Templates::Inspect(m_Path, [&](const SceneObject& model) { paint(model, m_View); });
    }

private:
    std::string m_Path;
    View m_View;
};

}  // namespace

Sprite ModelPortrait::GetSprite() {
    // Made once, so a later change of `size` has no effect, while the view and `live` are read at
    // each use.
    if (!m_Texture) m_Texture = std::make_shared<Texture>(size, std::make_shared<ObjectSubject>(*this));
    return {.name = Object().Name(), .texture = m_Texture};
}

Sprite ModelPortrait::Still(std::string name, std::string templatePath, const Vec3& eye, const Vec3& lookAt,
                            float fieldOfView, Int2 size) {
    const PortraitSubject::View view{eye, lookAt, fieldOfView};
    auto subject = std::make_shared<TemplateSubject>(std::move(templatePath), view);
    return {.name = std::move(name), .texture = std::make_shared<Texture>(size, std::move(subject))};
}

}  // namespace hh
