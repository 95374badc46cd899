#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/KOB_JY_Singleton.h"
#include "game/base/PoolItem.h"
#include "game/base/Tags.h"

namespace hh {

/// The one source of the objects that come and go: track, effects, the character, every screen. Taking and returning
/// take constant time. Idle copies are switched off and cost a frame nothing.
class ObjectPool : public KOB_JY_Singleton<ObjectPool>, public IInitCallBack {
public:
    /// The templates, in the order of filling.
    std::vector<AssetDetails> assetDetails;

    /// Makes each template's minimum count, a few copies a frame.
    void Init(Action callBack) override;

    /// An active copy, still under the pool; null, with a warning, for an unknown tag or name.
    /// `actionOnReturn` runs when the copy comes back without a callback of its own.
    SceneObject* GetItemFromPool(std::string_view tagName, std::string_view itemName, Action actionOnReturn = {});
    SceneObject* GetItemFromPool(GameTags tag, std::string_view objName, Action actionOnReturn = {});

    /// Takes a copy for the component on its root. Throws if there is no such template or component.
    template <class T, class Tag>
    T& Take(Tag tag, std::string_view name) {
        return Ref<SceneObject>(GetItemFromPool(tag, name))->template Require<T>();
    }

    /// Null and idle copies are ignored. A screen with a `UIAnimator` plays its exit first; `callback` runs once the
    /// copy is idle.
    void ReturnItemToPool(SceneObject* itemInstance, Action callback = {});

    /// Returns every copy in use, except those marked `forceReturnOnly`.
    void DisablePoolItems();

    /// The template of that name, whatever its tag, or null. Works before `Init`, for checking data.
    const AssetDetails* FindTemplate(std::string_view name) const;
    /// How many copies have been taken and are not back.
    int CountInUse() const;

private:
    /// Each template's idle copies hang under an object of their own, and the last one is the next to go: that keeps
    /// taking one out of the hierarchy cheap however many there are.
    struct Shelf {
        const AssetDetails* details = nullptr;
        Ref<SceneObject> holder;
        std::vector<Ref<PoolItem>> idle;
    };
    using Shelves = std::map<std::string, Shelf, std::less<>>;

    Routine FillItemPool(Action callBack);
    Shelf& ShelfOf(const AssetDetails& details);
    PoolItem& MakeCopy(Shelf& shelf);
    void Shelve(PoolItem& item);
    bool PlayExit(PoolItem& item, Action callback);
    void ResetPoolItemToDefaults(PoolItem& item);
    void ReturnPoolItem(PoolItem& item, const Action& callback);

    std::map<std::string, Shelves, std::less<>> itemPool;  // by tag, then name
    std::vector<Ref<PoolItem>> poolItemReferences;         // in the order of making
};

}  // namespace hh
