/*
 * Builds the screens that list characters and roads, and the small elements that those lists are
 * made of. Entries and tiles are templates of their own: a screen here supplies the empty list and
 * the behaviour that holds it, not the entries. UIInGameItemsLoader drives the two tabbed
 * catalogues, while the character browser and the character grid have their own behaviours. Each
 * builder puts its behaviour on the root, then fills in its fields and connects the buttons to it.
 */
#include "content/Library.h"
#include "content/shop/ShopContent.h"
#include "content/shop/ShopKit.h"
#include "game/flow/LevelLoader.h"
#include "game/shop/UIBallSelectMenu.h"
#include "game/shop/UICharacterSelector.h"
#include "game/shop/UIInGameItem.h"
#include "game/shop/UIInGameItemsLoader.h"

namespace hh::content {
namespace {

using ItemType = InGameItem::ItemType;

// Entry height, spacing and rows must fit the catalogue together. Two rows take 2 * 396 + 24 = 816
// units, and the list, inset by 34 and 84 in a card 990 high, has 872.
constexpr Vec2 kEntrySize{280, 396};
constexpr float kEntrySpacing = 24;
constexpr int kEntryRows = 2;
constexpr Vec2 kCatalogueSize{1050, 990};
constexpr Place kEntryPicture = At(Anchor::kTop, {0, -118}, Vec2(216));
// Covers 18 to 118 above the entry's bottom edge. The name label starts at 119, so a taller footer
// would run into it.
constexpr Place kEntryFooter = At(Anchor::kBottom, {0, 68}, {240, 100});

ButtonParts AddGemButton(SceneObject& parent, const Place& place) {
    return AddButton(parent, "BuyButton", "0", place, Theme::kGreen, "Gem");
}

// The disc is centred 68 above the bottom, just like the footer, so it takes the place of the
// price once the item is owned.
Image& AddTick(SceneObject& entry) {
    Image& disc = AddPanel(entry, "Owned", At(Anchor::kBottom, {0, 68}, Vec2(88)), kWhite, kRound);
    AddPanel(disc.Object(), "Rim", Stretch(-2), Theme::kInk, kRound).strokeWidth = 7;
    AddIcon(disc.Object(), "Check", Stretch(14));
    disc.bottomTint = kWhite.Shaded(0.7f);
    return disc;
}

/// The plate, which is a button, of an entry or a tile.
ButtonParts MakeEntry(SceneObject& root) {
    // Sets the size of the root and lets the button fill it, so the whole plate reacts to a tap.
    // The caller connects the click, since entries and tiles have different behaviours.
    SetPlace(root, Centered(kEntrySize));
    const ButtonParts plate = Silent(AddBareButton(root, "SelectButton", Stretch()));
    AddTilePlate(plate.face, kOwnedTile);
    return plate;
}

void BuildEntry(SceneObject& root) {
    auto& entry = root.Add<UIInGameItem>();
    SceneObject& face = MakeEntry(root).OnClick(entry, &UIInGameItem::Select).face;
    entry.ItemImage = AddPortrait(face, "Icon", kEntryPicture);
    entry.ItemName = AddLabel(face, "Name", "", Theme::kSmall, At(Anchor::kBottom, {0, 146}, {250, 54}));
    entry.Selector = AddSelectionFrame(face);
    entry.UnlockedTickMark = AddTick(face);
    entry.UnlockedObj = entry.UnlockedTickMark->Object();

    // The buy button is a child of the root and not of the plate's face, which keeps it a button
    // of its own lying over the one that selects.
    const ButtonParts buy = AddGemButton(root, kEntryFooter).OnClick(entry, &UIInGameItem::Buy);
    entry.GemsCostObj = buy.object;
    entry.GemsCostText = buy.label;

    // The goal in words shares the footer with the gem price, so one of the two objects has to be
    // hidden while the other shows. Inside its 100 units the bar takes the lower 36 and the text
    // the upper 56.
    entry.WordsCostObj = AddNode(face, "Requirement", kEntryFooter);
    entry.WordCostFiller = AddFillBar(*entry.WordsCostObj, "Progress", At(Anchor::kBottom, {0, 18}, {240, 36}));
    entry.WordsCostText =
        AddLabel(*entry.WordsCostObj, "Goal", "", Theme::kSmall, At(Anchor::kTop, {0, -28}, {250, 56}));
    entry.NewItemIndicator = AddAlertBadge(root, "New");
}

// A tab is centred 6 below the card's top edge and is 140 high, so it stands 64 above the card and
// reaches 76 into it. At -245 and 245, with a width of 460, the two tabs are 30 apart.
void AddTab(SceneObject& card, std::string name, const Caption& caption, ItemType type, float x) {
    const ButtonParts parts =
        Silent(AddButton(card, std::move(name), caption, At(Anchor::kTop, {x, -6}, {460, 140}), Theme::kCard));
    // The behaviour lives on the button's own object, and the click goes straight to it.
    auto& tab = parts.object.Add<UITab>();
    parts.OnClick(tab, &UITab::Select);
    tab.tabType = type;
    tab.baseImage = parts.face.Get<Image>();
    tab.enabledColor = Theme::kGreen;
    tab.disabledColor = Theme::kGrey;
    tab.NewIndicator = AddAlertBadge(parts.object, "New");
}

UIInGameItemsLoader& AddCatalogue(SceneObject& root, SceneObject& card) {
    auto& loader = root.Add<UIInGameItemsLoader>();
    ScrollView& list = AddScrollList(card, "List", Stretch(8, 34, 8, 84), kEntryRows, kEntrySpacing);
    list.axis = ScrollView::Axis::Horizontal;
    SceneObject& content = list.content->Object();
    // Pinned by its top left corner, so the content grows to the right as columns are added and
    // the first column stays where it is.
    SetPlace(content, {Anchor::kTopLeft, Anchor::kTopLeft, {}, {}, Anchor::kTopLeft});
    auto& grid = content.Require<LayoutGroup>();
    // Lets the width follow the number of columns. Three columns take 3 * 280 + 2 * 24 = 888 of
    // the 1034 units inside the list, so the padding is 73. A fourth column starts at 985 and
    // shows 49 units.
    grid.fitWidth = true;
    // Three columns stand in the middle of the card; of a longer list, a slice of the fourth shows.
    grid.padding.x = (kCatalogueSize.x - 16 - 3 * kEntrySize.x - 2 * kEntrySpacing) / 2;
    loader.Scroller = list;
    loader.ContentParent = content;
    loader.rows = kEntryRows;
    AddTab(card, "CharactersTab", Tr("characters"), ItemType::Character, -245);
    AddTab(card, "RoadsTab", Tr("roads"), ItemType::Platform, 245);
    return loader;
}

/// For the selector scene, whose preview shows above the card.
void BuildSelectorScreen(SceneObject& root) {
    SceneObject& page = MakeScreen(root);
    // The card is placed by its centre, so half its height is added to put its bottom edge 30
    // above the banner.
    const Vec2 center{0, Theme::kBannerHeight + 30 + kCatalogueSize.y / 2};
    AddCatalogue(root, AddCard(page, "Catalogue", At(Anchor::kBottom, center, kCatalogueSize)));
    AddBalances(page);
    AddBackButton(page).OnClick([] {
        // A second tap while a level is already loading does nothing.
        LevelLoader& loader = LevelLoader::Instance();
        if (!loader.IsLoading()) loader.LoadLevel(GameLevels::MainLevel);
    });
}

void BuildCataloguePopUp(SceneObject& root) {
    SceneObject& page = MakePopUp(root);
    UIInGameItemsLoader& loader = AddCatalogue(root, AddCard(page, "Catalogue", Centered(kCatalogueSize)));
    // The card ends 495 below the middle, so the button's centre lies 125 under its lower edge.
    AddButton(page, "Close", Tr("ok"), Centered(kSmallButtonSize, {0, -620}))
        .OnClick(loader, &UIInGameItemsLoader::CloseMenu);
}

// The arrows and the buy button share one height, 380 above the bottom. Their objects go to the
// browser as well, so that it can hide those that do not apply.
void BuildCharacterBrowser(SceneObject& root) {
    SceneObject& page = MakeScreen(root);
    auto& browser = root.Add<UICharacterSelector>();
    AddBalances(page);
    AddBackButton(page).OnClick(browser, &UICharacterSelector::CloseMenu);
    browser.UIPrevButton =
        AddIconButton(page, "PreviousButton", "ArrowLeft", At(Anchor::kBottom, {-400, 380}, kIconButtonSize))
            .OnClick(browser, &UICharacterSelector::LoadPrevCharacter)
            .object;
    browser.UINextButton =
        AddIconButton(page, "NextButton", "ArrowRight", At(Anchor::kBottom, {400, 380}, kIconButtonSize))
            .OnClick(browser, &UICharacterSelector::LoadNextCharacter)
            .object;
    const ButtonParts buy = AddGemButton(page, At(Anchor::kBottom, {0, 380}, kSmallButtonSize))
                                .OnClick(browser, &UICharacterSelector::UnlockCharacter);
    browser.CostObj = buy.object;
    browser.CostText = buy.label;
}

// Like an entry, but for UIBallSelector: it has no name and no goal in words, and its buy button
// is silenced too.
void BuildCharacterTile(SceneObject& root) {
    auto& tile = root.Add<UIBallSelector>();
    SceneObject& face = MakeEntry(root).OnClick(tile, &UIBallSelector::SelectBall).face;
    tile.BallIcon = AddPortrait(face, "Icon", kEntryPicture);
    tile.SelectedIndicator = AddSelectionFrame(face);
    Image& tick = AddTick(face);
    tick.color = Theme::kGreen;
    tile.BoughtIcon = tick.Object();
    const ButtonParts buy = Silent(AddGemButton(root, kEntryFooter)).OnClick(tile, &UIBallSelector::UnlockBall);
    tile.BuyButtonObj = buy.object;
    tile.BuyButton = buy.button;
    tile.BallCostText = buy.label;
}

void BuildCharacterTiles(SceneObject& root) {
    SceneObject& card = AddDialog(MakePopUp(root), Tr("characters"), {980, 1300});
    auto& menu = root.Add<UIBallSelectMenu>();
    // Here the 3 counts columns, as this list keeps its default axis: 3 * 280 + 2 * 24 = 888 fits
    // the 964 units between the side insets. The menu gets the content object as the parent for
    // its tiles.
    menu.BallsTransform = AddScrollList(card, "List", Stretch(8, 34, 8, 100), 3, kEntrySpacing).content->Object();
    AddCloseButton(card).OnClick(menu, &UIBallSelectMenu::CloseMenu);
}

/// An element, for whichever screen takes it.
void BuildCycler(SceneObject& root, InGameItemType type) {
    // The picture button takes the upper 200 units and the list button the lower 84, which leaves
    // 6 between them.
    SetPlace(root, Centered({200, 290}));
    auto& cycler = root.Add<UIInGameItemCycler>();
    cycler.itemType = type;
    SceneObject& face = AddBareButton(root, "CycleButton", At(Anchor::kTop, {0, -100}, Vec2(200)))
                            .OnClick(cycler, &UIInGameItemCycler::CycleThrough)
                            .face;
    AddTilePlate(face, kOwnedTile);
    cycler.CurrSelectedIcon = AddPortrait(face, "Icon", Stretch(10));
    cycler.NewItemIndicator = AddAlertBadge(face, "New");
    cycler.UnlockCounter = AddButton(root, "ListButton", "", At(Anchor::kBottom, {0, 42}, {200, 84}), Theme::kBlue)
                               .OnClick(cycler, &UIInGameItemCycler::OpenSelectorMenu)
                               .label;
}

}  // namespace

void RegisterCatalogueScreens(Library& library) {
    // Shares the tag and the pool settings between all the templates below. Each name is the key
    // of its template, so a change here must also be made wherever the name is used.
    const auto add = [&library](std::string_view name, Template build) {
        library.AddPooled(GameTags::UI, name, std::move(build), kMadeOnDemand);
    };
    add("UI_CharacterSelector", BuildSelectorScreen);
    add("UI_InGameItemsMenu", BuildCataloguePopUp);
    add("UI_InGameItem", BuildEntry);
    add("UI_CharacterBrowser", BuildCharacterBrowser);
    add("UI_BallSelectMenu", BuildCharacterTiles);
    add("UI_BallSelector", BuildCharacterTile);
    // The two cyclers differ in nothing but the item type, which a template cannot take as an
    // argument, so a lambda binds it.
    add("UI_CharacterCycler", [](SceneObject& root) { BuildCycler(root, InGameItemType::Ball); });
    add("UI_PlatformCycler", [](SceneObject& root) { BuildCycler(root, InGameItemType::Platform); });
}

}  // namespace hh::content
