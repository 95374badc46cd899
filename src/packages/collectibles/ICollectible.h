#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Event.h"

namespace hh {

class ICollectible;

/// The collectible, and the change of amount that was asked for.
using CollectEvent = Event<ICollectible&, double>;

struct DisplayInformation {
    std::string name;
    std::string icon;
    Color color;
    double amount = 0;
};

/// Anything that the player can own in an amount: a skin, a currency, a category of skins.
class ICollectible : public Owner {
public:
    CollectEvent amountChanged;

    virtual int Id() const = 0;
    virtual const std::string& Name() const = 0;
    virtual double Amount() const = 0;
    /// The name of a sprite.
    virtual const std::string& Icon() const = 0;
    virtual Color GetColor() const = 0;
    /// The names of the templates that show it in the shop and in play.
    virtual const std::string& Prefab() const = 0;
    virtual const std::string& GameplayPrefab() const = 0;
    virtual const std::vector<int>& Tags() const = 0;
    /// For a skin, whether it is owned.
    virtual bool IsMaxedOut() const = 0;
    virtual double MaxAmount() const = 0;

    virtual bool CanCollect(double delta) const = 0;
    /// A soft collect stops at 0 and at the maximum; any other is refused if it would pass them. Stored at once.
    virtual void CollectDelta(double delta, bool isSoftCollect) = 0;
    /// Sets the amount, within its limits, without raising `amountChanged`.
    virtual void ForceSet(double amount) = 0;
    virtual DisplayInformation GetDisplayInformation() const = 0;
    /// Whether it carries every one of `tags`.
    virtual bool ShareTags(const std::vector<int>& tags) const = 0;
    virtual void Reset() = 0;
};

}  // namespace hh
