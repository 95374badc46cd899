/*
 * Keeps the next letter of the current pickup word under this object. The letter is chosen from
 * saved progress after each enable, and again when a letter is picked up elsewhere. Letters come
 * from the object pool and go back to it before a new one is taken.
 */
#include "game/track/LetterSpot.h"

#include "game/base/ObjectPool.h"
#include "game/flow/GameManager.h"
#include "game/progress/GameDataManager.h"
#include "game/track/AlphabetPickup.h"
#include "game/track/Hierarchy.h"

namespace hh {

void LetterSpot::OnEnable() {
    // The game manager subscribed at start-up, so it has counted the letter by the time that this hears of it.
    Listen(AlphabetPickup::onAlphabetPickup, &LetterSpot::AlphabetPickup_onAlphabetPickup);
    StartRoutine(ShowOncePlaced());
}

Routine LetterSpot::ShowOncePlaced() {
    co_await Wait::EndOfFrame();
    ShowNextLetter();
}

void LetterSpot::AlphabetPickup_onAlphabetPickup(char /*letter*/) {
    const AlphabetPickup* letter = Letter();
    // A spot whose own letter was just collected leaves it alone.
    if (letter && !letter->IsCollected()) ShowNextLetter();
}

void LetterSpot::ShowNextLetter() {
    // Comes before the early return, so a finished word leaves the spot empty.
    ReturnLetter();
    const std::string word = GameManager::Instance().GetCurrentPickupWord();
    const int lastTaken = GameDataManager::Instance().GetPickupWordsData().lastPickedLetterIndex;
    // An index of -1 means that no letter is taken yet. For a word of three letters, -1 to 1 pass
    // and 2 stops here, as does -1 with an empty word.
    if (lastTaken < -1 || lastTaken >= std::ssize(word) - 1) return;

    const std::string name = word.substr(static_cast<std::size_t>(lastTaken) + 1, 1);
    auto& letter = ObjectPool::Instance().Take<AlphabetPickup>(GameTags::Alphabet, name);
    PlaceUnder(Object(), letter.Object());
}

AlphabetPickup* LetterSpot::Letter() const { return Object().GetInChildren<AlphabetPickup>(); }

void LetterSpot::ReturnLetter() {
    if (AlphabetPickup* letter = Letter()) ObjectPool::Instance().ReturnItemToPool(&letter->Object());
}

}  // namespace hh
