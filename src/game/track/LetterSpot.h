#pragma once

#include "game/base/PoolItem.h"

namespace hh {

class AlphabetPickup;

/// A place on a platform for a letter of the bonus word. It holds the letter that is needed next, and none while the
/// word is complete.
class LetterSpot : public Component, public IResetToDefaults {
public:
    void ResetToDefaults() override { ReturnLetter(); }

protected:
    void OnEnable() override;

private:
    void AlphabetPickup_onAlphabetPickup(char letter);
    Routine ShowOncePlaced();
    void ShowNextLetter();
    /// Null once it has gone back to the pool.
    AlphabetPickup* Letter() const;
    void ReturnLetter();
};

}  // namespace hh
