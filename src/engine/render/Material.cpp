/*
 * Hands out shared materials by resource name, and maps property names onto the two colours that a
 * material holds.
 */
#include "engine/render/Material.h"

#include "engine/core/AppScoped.h"
#include "engine/core/Log.h"
#include "engine/render/NamedCache.h"

namespace hh {

MaterialPtr Material::Shared(std::string_view name) {
    static AppScoped<NamedCache<Material>> materials;
    // Only the name is set, so everything else starts from the struct's defaults.
    return materials->Get(name, [&] { return std::make_shared<Material>(Material{.name = std::string(name)}); });
}

void Material::SetColor(std::string_view property, const Color& value) {
    if (property == "_Color" || property == "_MainColor" || property == "_TopColor") {
        color = value;
    } else if (property == "_DeepColor" || property == "_BottomColor") {
        secondColor = value;
    } else {
        // An unknown property is logged and leaves both colours unchanged.
        Log::Error("Material \"{}\" has no colour \"{}\"", name, property);
    }
}

}  // namespace hh
