/*
 * Builds copies of the templates ahead of time and lends them out instead of creating and
 * destroying objects during play. `Init` sets up a shelf per template, then a routine fills the
 * shelves over several frames. Taking pops a copy from its shelf, or makes one if the shelf is
 * empty; returning resets the copy, hangs it back under its holder and shelves it.
 * `poolItemReferences` also tracks the copies that are out, which is how they can all be called
 * back.
 */
#include "game/base/ObjectPool.h"

#include "engine/core/Log.h"
#include "game/ui/UIAnimator.h"
#include "game/ui/UIComponentAnimator.h"

namespace hh {
namespace {

constexpr int kCopiesPerFrame = 5;
constexpr Vec3 kOutOfScreenPos{10000, 10000, -10000};
constexpr float kElementExitSeconds = 0.3f;
constexpr float kScreenExitSeconds = 0.35f;

}  // namespace

void ObjectPool::Init(Action callBack) {
    // Shelves and copies point into `assetDetails`, so that list must not grow or be reordered
    // from here on. Each pair of tag and name must be unique, or the later shelf replaces the
    // earlier.
    for (const AssetDetails& details : assetDetails) {
        itemPool[details.Tag][details.Name] = {&details, Object().AddChild(details.Name + " (idle)")};
    }
    StartRoutine(FillItemPool(std::move(callBack)));
}

Routine ObjectPool::FillItemPool(Action callBack) {
    int copiesMade = 0;
    for (const AssetDetails& details : assetDetails) {
        for (int i = 0; i < details.pi.minCount; ++i) {
            try {
                Shelve(MakeCopy(ShelfOf(details)));
            } catch (const std::exception& error) {
                // Adds the template's path, so that a failed copy can be traced to its data.
                throw AssetError(details.path, error.what());
            }
            // The old count is tested, so the first copy is followed by a frame's wait and after
            // that each batch of five is.
            if (copiesMade++ % kCopiesPerFrame == 0) co_await Wait::Frame();
        }
    }
    FinishInit(callBack);
}

SceneObject* ObjectPool::GetItemFromPool(std::string_view tagName, std::string_view itemName, Action actionOnReturn) {
    const auto shelves = itemPool.find(tagName);
    if (shelves == itemPool.end()) {
        Log::Warning("Tag Name does not exist");
        return nullptr;
    }
    const auto found = shelves->second.find(itemName);
    if (found == shelves->second.end()) {
        Log::Warning("Item Name does not exist: {}", itemName);
        return nullptr;
    }

    Shelf& shelf = found->second;
    PoolItem* item = nullptr;
    // Also drops references to copies that have since been destroyed. The pop runs after a hit
    // too, so the copy taken leaves the shelf.
    for (; !item && !shelf.idle.empty(); shelf.idle.pop_back()) item = shelf.idle.back();
    if (!item) item = &MakeCopy(shelf);

    item->m_Idle = false;
    // Lets an exit animation that is still running see that the copy has been lent out anew.
    ++item->m_Uses;
    if (actionOnReturn) item->m_ReturnAction = std::move(actionOnReturn);
    item->Object().SetActive(true);
    return &item->Object();
}

SceneObject* ObjectPool::GetItemFromPool(GameTags tag, std::string_view objName, Action actionOnReturn) {
    return GetItemFromPool(GetTagFor(tag), objName, std::move(actionOnReturn));
}

void ObjectPool::ReturnItemToPool(SceneObject* itemInstance, Action callback) {
    if (!itemInstance) return;
    PoolItem* item = itemInstance->Get<PoolItem>();
    if (!item || !item->m_Details) {
        Log::Error("{} did not come from the pool", itemInstance->Name());
        return;
    }
    // Ignoring a copy in mid-reset stops a component that returns its own object from starting a
    // second return.
    if (item->m_Idle || item->m_Resetting) return;

    if (item->Settings().isSingleUse) {
        ResetPoolItemToDefaults(*item);
        // Marked idle before it goes, so that a further return is ignored.
        item->m_Idle = true;
        std::erase(poolItemReferences, item);
        itemInstance->Destroy();
    } else if (!itemInstance->HasTag(GetTagFor(GameTags::UI)) || !PlayExit(*item, callback)) {
        ResetPoolItemToDefaults(*item);
        ReturnPoolItem(*item, callback);
    }
}

void ObjectPool::DisablePoolItems() {
    // Returning one copy returns others and may make new ones, so the walk is over a snapshot.
    const auto items = poolItemReferences;
    // Newest first. Idle copies that are parked active pass the test below, but returning them
    // does nothing.
    for (auto index = std::ssize(items) - 1; index >= 0; --index) {
        const PoolItem* item = items[static_cast<std::size_t>(index)];
        if (!item) {
            Log::Info("Reference null!! @ index: {}", index);
        } else if (item->Object().IsActiveInHierarchy() && !item->Settings().forceReturnOnly) {
            ReturnItemToPool(&item->Object());
        }
    }
    std::erase(poolItemReferences, nullptr);
}

const AssetDetails* ObjectPool::FindTemplate(std::string_view name) const {
    const auto found = std::ranges::find(assetDetails, name, &AssetDetails::Name);
    return found == assetDetails.end() ? nullptr : &*found;
}

int ObjectPool::CountInUse() const {
    return static_cast<int>(
        std::ranges::count_if(poolItemReferences, [](const PoolItem* item) { return item && !item->m_Idle; }));
}

ObjectPool::Shelf& ObjectPool::ShelfOf(const AssetDetails& details) {
    return itemPool.at(details.Tag).at(details.Name);
}

PoolItem& ObjectPool::MakeCopy(Shelf& shelf) {
    // Starts inactive, so the copy has its `PoolItem` and details before it is first switched on.
    SceneObject& copy = Templates::Instantiate(shelf.details->path, shelf.holder, Templates::Start::Inactive);
    copy.SetLocalPosition({});
    PoolItem& item = copy.Add<PoolItem>();
    item.m_Details = shelf.details;
    poolItemReferences.emplace_back(item);
    return item;
}

void ObjectPool::Shelve(PoolItem& item) {
    item.m_Idle = true;
    // New and returned copies both end up here, at the back, where the next take looks first.
    ShelfOf(*item.m_Details).idle.emplace_back(item);
}

/// False if the screen has no exit to wait for.
bool ObjectPool::PlayExit(PoolItem& item, Action callback) {
    // The elements animate alongside, but only the root's animator decides when the copy goes
    // back.
    for (auto* element : item.Object().GetAllInChildren<UIComponentAnimator>())
        element->ExecuteAnimExit([] {}, kElementExitSeconds);
    auto* animator = item.Object().Get<UIAnimator>();
    if (!animator) return false;

    // Two returns during one exit start two animations. The first to end shelves the copy; the
    // second finds it idle and skips that step. If the copy was taken again in between, `m_Uses`
    // has moved on, say from 3 to 4, and the late one leaves it alone.
    animator->ExecuteExitAnim(
        [this, &item, animator, use = item.m_Uses, callback = std::move(callback)] {
            if (item.m_Uses != use) return;  // it was put back by an earlier exit, and has been taken again
            if (!item.m_Idle) {
                ResetPoolItemToDefaults(item);
                ReturnPoolItem(item, callback);
            }
            animator->UIElementReturnedBack();
        },
        kScreenExitSeconds);
    return true;
}

void ObjectPool::ResetPoolItemToDefaults(PoolItem& item) {
    // A copy that is already switched off is shelved without a reset.
    if (!item.Object().IsActiveInHierarchy()) return;
    item.m_Resetting = true;
    for (Component* component : item.Object().GetAllInChildren<Component>()) {
        // An earlier reset may have sent this one's object back to the pool, where it has been reset already.
        auto* resettable = dynamic_cast<IResetToDefaults*>(component);
        if (resettable && component->Object().IsActiveInHierarchy()) Guarded([&] { resettable->ResetToDefaults(); });
    }
    item.m_Resetting = false;
}

void ObjectPool::ReturnPoolItem(PoolItem& item, const Action& callback) {
    SceneObject& copy = item.Object();
    const bool parked = item.Settings().isActiveAfterReturn;
    // Covers the switching off, so that a component that reacts to it by returning this object is
    // ignored.
    item.m_Resetting = true;
    if (!parked) copy.SetActive(false);
    item.m_Resetting = false;
    copy.SetParent(ShelfOf(*item.m_Details).holder, SceneObject::Keep::LocalPose);
    // A parked copy stays active, so it is moved far out of view instead.
    copy.SetLocalPosition(parked ? kOutOfScreenPos : Vec3());
    // Shelved before any callback runs, so that a callback can already take this same copy again.
    Shelve(item);

    if (callback) {
        Guarded(callback);
    } else if (const Action action = std::exchange(item.m_ReturnAction, {})) {
        Guarded(action);
    }
}

}  // namespace hh
