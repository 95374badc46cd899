/*
 * Builds the pieces around the edges of the main menu, along with pooled templates for a cloud, a
 * video offer and a cheat menu. The exported Add functions put nodes straight into a page or
 * column of the caller's, while RegisterMenuExtras gives the library functions that fill a root
 * when an instance is built. Both ways go through the same helpers, so a first cloud and one from
 * the template have the same parts, and the side buttons share one size and layout. Game
 * components sit on a root or button, and clicks are wired to their methods.
 */
#include "content/screens/MenuExtras.h"

#include "content/Library.h"
#include "content/screens/ScreenWidgets.h"
#include "content/screens/Screens.h"
#include "engine/Application.h"
#include "game/feedback/GenericHelperMethods.h"
#include "game/progress/GameStatistics.h"
#include "game/ui/UICheatMenu.h"
#include "game/ui/UICloud.h"
#include "game/ui/UIHints.h"
#include "game/ui/UIRVButton.h"
#include "game/ui/UIWidgets.h"

namespace hh::content {
namespace {

constexpr Vec2 kEntranceSize{170, 190};
/// From the clouds' own units, in which they drift about 600, to the canvas's.
constexpr float kCloudScale = 2.2f;
constexpr Vec2 kCheatRowSize{780, 120};

// The picture's anchors run from -0.35 to 1.35, which is 1.7 times the parent on each axis. A
// first cloud of size 40 is therefore drawn 68 wide, and about 150 once the sky's scale is
// applied.
UICloud& MakeCloud(SceneObject& root) {
    auto& cloud = root.Add<UICloud>();
    // The picture fills only a part of its square, so it is drawn larger than the cloud.
    cloud.cloud = AddIcon(root, "Cloud", {Vec2(-0.35f), Vec2(1.35f)});
    return cloud;
}

// The root starts with no size, and the picture is measured from it, so nothing can be seen until
// the root is given one.
void BuildCloud(SceneObject& root) {
    SetPlace(root, Centered(Vec2(0)));
    MakeCloud(root);
}

/// So that the sky is not empty while the first clouds are on their way in.
void AddFirstCloud(SceneObject& sky, const Vec2& position, float size, float alpha) {
    UICloud& cloud = MakeCloud(AddNode(sky, "FirstCloud", Centered(Vec2(size), position)));
    cloud.isStaticInstantiation = true;
    cloud.lifetimeStatic = 30;
    cloud.moveXStatic = 400;
    cloud.alphaStatic = alpha;
}

/// Makes `root` the button of `offer`, and returns its caption.
Text& MakeVideoOffer(SceneObject& root, UIRVButton& offer, std::string name, std::string_view icon,
                     const Caption& caption) {
    const ButtonParts button =
        AddEntrance(root, std::move(name), icon, caption, Theme::kOrange).OnClick(offer, &UIRVButton::OnButtonClick);
    // Glow and icon share this corner, but the glow is 170 wide against the icon's 76 and is added
    // first, so it shows as a halo behind the icon.
    const Place corner = At(Anchor::kTopRight, {-2, -2}, Vec2(76));
    Image& flash = AddGlow(button.face, At(corner.anchorMin, corner.offset, Vec2(170)), kWhite);
    root.Add<UIImageIndicator>().indicator = flash;
    AddIcon(button.face, "Video", corner);
    return *button.label;
}

// The lambda keeps its own copy of the data, because the library runs it after this call has
// returned.
Template StackOffer(const StackRVStartData& data) {
    return [data](SceneObject& root) {
        SetPlace(root, Centered(kEntranceSize));
        auto& offer = root.Add<UIStackRVStart>();
        offer.m_TrackingID = "StackAtStart";
        offer.m_StackRVStartData = data;
        offer.m_StackRVText = MakeVideoOffer(root, offer, "StackButton", "SizeUp", "");
    };
}

/// Returns the row, whose right-hand part is free for the value.
SceneObject& AddCheatRow(SceneObject& rows, std::string_view icon, const char* key) {
    // The icon ends 94 from the row's left edge and the name starts at 116. The name stops 320
    // short of the right edge, which leaves a gap of 20 beside a value 300 wide.
    SceneObject& row = AddNode(rows, "Row", Centered(kCheatRowSize));
    AddIcon(row, icon, At(Anchor::kLeft, {48, 0}, Vec2(92)));
    AddLabel(row, "Name", Tr(key), 50, Stretch(116, 0, 320, 0)).format.align = TextAlign::Left;
    return row;
}

void BuildCheatMenu(SceneObject& root) {
    SceneObject& card = AddDialog(MakePopUp(root), Tr("cheats"), {900, 1120}, Theme::kPurple);
    auto& menu = root.Add<UICheatMenu>();
    AddCloseButton(card).OnClick(menu, &UICheatMenu::CloseMenu);
    SceneObject& rows = AddColumn(card, "Rows", Stretch(40, 50, 40, 110), 28);

    constexpr Place kValue = At(Anchor::kRight, {-150, 0}, {300, 108});
    // Nine digits reach at most 999999999, which fits a signed 32-bit integer; a tenth could pass
    // 2147483647.
    const auto addField = [&](const char* name, std::string_view icon, const char* key, auto apply) {
        TextField& field = AddTextField(AddCheatRow(rows, icon, key), name, "123", kValue);
        field.integersOnly = true;
        field.maxLength = 9;
        field.onEndEdit.Subscribe(&menu, apply);
    };
    addField("LevelField", "Play", "go_to_level", &UICheatMenu::LoadLevel);
    addField("CoinsField", "Coin", "cheat_coins", &UICheatMenu::SetCoins);
    addField("KickField", "Kick", "kick_level", &UICheatMenu::SetKickLevel);
    addField("MaxScoreField", "Multiplier", "multiplier_level", &UICheatMenu::SetMaxScoreLevel);

    Text& runs = AddLabel(AddCheatRow(rows, "Trophy", "runs_played"), "Runs", "", Theme::kBody, kValue, Theme::kGold);
    ShowStatistic(runs, GameStatistics::PLAY_COUNT);

    // The caption is plain text and no amount is passed to the handler, so changing one does not
    // change the other.
    AddButton(rows, "GemsButton", "+10000", Centered({480, 150}), Theme::kBlue, "Gem")
        .OnClick(root.Add<GenericHelperMethods>(), &GenericHelperMethods::GiveVirtualCurrency);
}

}  // namespace

// The button's own caption stays empty and a small label is added under the icon. `label` is then
// pointed at that one, so a caller such as MakeVideoOffer gets the text the player sees.
ButtonParts AddEntrance(SceneObject& parent, std::string name, std::string_view icon, const Caption& caption,
                        const Color& color) {
    ButtonParts parts = AddButton(parent, std::move(name), "", Centered(kEntranceSize), color);
    AddIcon(parts.face, icon, At(Anchor::kTop, {0, -60}, Vec2(108)));
    parts.label = &AddLabel(parts.face, "Name", caption, Theme::kSmall, At(Anchor::kBottom, {0, 30}, {146, 50}));
    return parts;
}

void AddMenuClouds(SceneObject& page) {
    // The node is a bare point 300 below the top left corner. A first cloud at (130, 42) lands 286
    // to the right of it and about 92 above it, since the scale applies to positions as well as
    // sizes.
    SceneObject& sky = AddNode(page, "Clouds", At(Anchor::kTopLeft, {0, -300}, Vec2(0)));
    sky.SetLocalScale(Vec3(kCloudScale));
    GroupOf(sky).alpha = 0.9f;
    sky.Add<UICloudCreator>();
    AddFirstCloud(sky, {130, 42}, 40, 0.7f);
    AddFirstCloud(sky, {400, 8}, 60, 1);
}

// Returns the node that holds the offer component, not the button inside it, so that hiding it
// takes the button, glow and indicator away together.
SceneObject& AddFeverOffer(SceneObject& column) {
    SceneObject& offer = AddNode(column, "FeverOffer", Centered(kEntranceSize));
    MakeVideoOffer(offer, offer.Add<UIFeverRVStart>(), "FeverButton", "Fever", Tr("fever"));
    return offer;
}

void AddWordButton(SceneObject& column) {
    const ButtonParts button = AddEntrance(column, "WordButton", "Gem", Tr("word"), Theme::kBlue);
    button.OnClick(button.object.Add<GenericHelperMethods>(), &GenericHelperMethods::OpenObjectives);
}

void RegisterMenuExtras(Library& library) {
    library.AddPooled(GameTags::UI, "UI_Cloud", BuildCloud);
    // The data is loaded once, at registration, and each instance built later receives that same
    // copy.
    library.AddPooled(GameTags::UI, "UI_StackRVStart", StackOffer(StackRVStartData::Load()), kMadeOnDemand);
    if (Application::IsDevelopmentBuild())
        library.AddPooled(GameTags::UI, "UI_CheatMenu", BuildCheatMenu, kMadeOnDemand);
}

}  // namespace hh::content
