/*
 * Builds the main menu, the settings dialog and the small tile that stands for one level. Each
 * Build function adds a game component to the root, creates the visible parts below it and stores
 * them in the component's fields, so that the component can reach them directly. Control comes
 * back through clicks, which are bound to the component's methods as the buttons are made. The
 * order of the calls matters, because a part added later lies in front of an earlier one.
 */
#include "content/Library.h"
#include "content/screens/MenuExtras.h"
#include "content/screens/ScreenWidgets.h"
#include "content/screens/Screens.h"
#include "content/shop/ShopContent.h"
#include "engine/Application.h"
#include "game/ui/UILevelProgressTile.h"
#include "game/ui/UILevelsBar.h"
#include "game/ui/UIMainMenu.h"
#include "game/ui/UISettingsMenu.h"
#include "publisher/debugger/Overlay.h"

namespace hh::content {

namespace {

constexpr float kUpgradesHeight = 380;
constexpr Vec2 kSettingSize{720, 150};

// The track ends 220 from the middle. The arrows are 72 wide and centred at 260, so their inner
// edges at 224 just clear it.
SceneObject& AddSwipeHint(SceneObject& parent) {
    constexpr float kTrackY = 52;
    SceneObject& hint = AddNode(parent, "SlideHint", Centered({900, 180}));
    AddPanel(hint, "Track", Centered({440, 22}, {0, kTrackY}), kWhite.WithAlpha(0.55f), kRound);
    AddIcon(hint, "ArrowLeft", Centered(Vec2(72), {-260, kTrackY}));
    AddIcon(hint, "ArrowRight", Centered(Vec2(72), {260, kTrackY}));
    Sway(AddIcon(hint, "Hand", Centered(Vec2(104), {10, kTrackY - 12})).Object(), {180, 0});
    Pulse(AddLabel(hint, "Prompt", Tr("swipe_to_start"), 68, Centered({860, 84}, {0, -50})).Object());
    return hint;
}

SceneObject& AddBossWarning(SceneObject& page) {
    Text& label =
        AddRibbon(page, "BossLevel", Tr("boss_level"), At(Anchor::kTop, {0, -560}, {560, 112}), Theme::kPurple);
    // The ribbon's plate is the direct parent of its caption. Pulsing and returning the plate
    // keeps ribbon and text together; a node put between the two would break this.
    SceneObject& plate = *label.Object().Parent();
    Pulse(plate);
    return plate;
}

/// It fills from the bottom, so that a button which is not always offered leaves the others in line.
SceneObject& AddSideColumn(SceneObject& page, std::string name, const Vec2& side, float x) {
    // Two entrances of 190 with the gap of 30 take up exactly the height of 410, so a third button
    // needs a taller column. `x` counts from the given side, so it is negative on the right.
    SceneObject& column = AddColumn(page, std::move(name), At(side, {x, -70}, {170, 410}), 30);
    column.Require<LayoutGroup>().alignment = Anchor::kBottom;
    return column;
}

void BuildMainMenu(SceneObject& root) {
    SceneObject& page = MakeScreen(root);
    auto& menu = root.Add<UIMainMenu>();
    // Behind everything else, so that any press which no other button takes starts the run.
    AddTapArea(page, "PlayButton").OnClick(menu, &UIMainMenu::PlayGame).button.firesOnPress = true;
    // This must stay ahead of the buttons and labels below, or the clouds would pass in front of
    // them.
    AddMenuClouds(page);

    AddIconButton(page, "SettingsButton", "Settings", At(Anchor::kTopLeft, {118, -116}, kIconButtonSize))
        .OnClick(menu, &UIMainMenu::OpenSettingsMenu);
    AddBalances(page);
    // Level name, bar and boss ribbon have fixed places, 280, 425 and 560 below the top, and share
    // no column. Hiding one leaves the others where they are.
    menu.LevelText = AddLabel(page, "Level", "", Theme::kTitle, At(Anchor::kTop, {0, -280}, {900, 130}));
    menu.m_UILevelBar = AddLevelsBar(page, Anchor::kTop, {0, -425});
    menu.m_BossLevelTxt = AddBossWarning(page);

    // On a boss level the character stands lower and nothing is for sale, so the hint drops into the upgrades' place.
    SceneObject& footer = AddColumn(page, "Footer", Stretch(0, Theme::kBannerHeight + 4, 0, 0), 18);
    // With both parts shown, the hint's lower edge is 380 + 18 = 398 above the bottom of the
    // column. With the upgrades hidden it rests on the bottom itself.
    footer.Require<LayoutGroup>().alignment = Anchor::kBottom;
    menu.SlideHint = AddSwipeHint(footer);
    menu.m_Upgrades = AddRow(footer, "Upgrades", Centered({1060, kUpgradesHeight}), 20);
    // The row is read back through the menu's field, so the line above has to set that field
    // first.
    AddUpgradeButtons(*menu.m_Upgrades);

    // The fever offer goes in first and so stands above the word button, which keeps its place at
    // the bottom whether or not the offer is shown.
    SceneObject& left = AddSideColumn(page, "LeftButtons", Anchor::kLeft, 118);
    menu.m_FeverRVStartButton = AddFeverOffer(left);
    AddWordButton(left);
    AddSkinButtons(AddSideColumn(page, "RightButtons", Anchor::kRight, -118), menu);
}

// The layers are added from back to front. Face and Current have the same inset of 6, so the
// current look covers the face completely when shown and still leaves the dark rim around it. The
// number, the pictures and the effect come later and stay on top of both.
void BuildLevelTile(SceneObject& root) {
    SetPlace(root, Centered(Vec2(84)));
    auto& tile = root.Add<UILevelProgressTile>();
    // At 140 across behind a tile of 84, the glow reaches 28 past each side.
    tile.CurrentActiveFX = AddGlow(root, Centered(Vec2(140)), kWhite.WithAlpha(0.8f)).Object();
    Pulse(*tile.CurrentActiveFX, 1.18f);
    AddPanel(root, "Rim", Stretch(), Theme::kInk, kRound);
    tile.BG = AddPanel(root, "Face", Stretch(6), kWhite, kRound);
    tile.BG->bottomTint = kWhite.Shaded(0.85f);
    tile.CurrLevelIndicator = AddPanel(root, "Current", Stretch(6), Theme::kBlue, kRound);
    tile.CurrLevelIndicator->bottomTint = kWhite.Shaded(0.85f);
    tile.MainText = AddParagraph(root, "Number", "", 48, Stretch(12));
    // The inset of 12 leaves 60 for the number. Without wrapping, a long one stays on a single
    // line instead of breaking between digits.
    tile.MainText->format.wrap = false;
    tile.completeBGColor = Theme::kGreen.Shaded(0.9f);
    tile.BonusLevelImg = AddIcon(root, "Gift", Stretch(8));
    tile.BossLevelImg = AddIcon(root, "Boss", Stretch(8));
    tile.LevelCompleteFX = AddUIEffect(root, "CompleteFX", StarBurst(14, 130));
}

// Used for the switch and for the inset of the name, so the two change together. At 170 the switch
// reaches from 40 to 210 off the right edge and the name stops at 240.
constexpr float kSwitchWidth = 170;

/// A row that shows a setting's name, with room for its icon on the left and, for a toggle, its switch on the right.
ButtonParts AddSettingButton(SceneObject& column, std::string name, const Caption& caption, const Color& color,
                             bool isToggle = false) {
    const ButtonParts parts = AddButton(column, std::move(name), "", Centered(kSettingSize), color);
    const float right = isToggle ? kSwitchWidth + 70 : 40;
    AddLabel(parts.face, "Name", caption, 62, Stretch(160, 20, right, 20)).format.align = TextAlign::Left;
    return parts;
}

// `face` can be a button's face or one look of a toggle. An icon hung on a look comes and goes
// with it.
Image& AddSettingIcon(SceneObject& face, std::string_view icon) {
    return AddIcon(face, icon, At(Anchor::kLeft, {88, 0}, Vec2(96)));
}

/// One state of a toggle, shown alone: on, a lit switch pushed to the right; off, a dark one pushed to the left, and
/// the whole row greyed over.
SceneObject& AddToggleLook(const ButtonParts& row, bool on) {
    constexpr float kFaceRadius = 39;
    constexpr float kKnob = 76;
    SceneObject& look = AddNode(row.face, on ? "On" : "Off");
    // As the first part of the look, the grey covers the row and its name but stays under the
    // switch, and under the icon that the caller adds to the same look afterwards.
    if (!on) AddPanel(look, "Greyed", Stretch(), Theme::kGrey.WithAlpha(0.7f), kFaceRadius);
    Image& track = AddPanel(look, "Switch", At(Anchor::kRight, {-40 - kSwitchWidth / 2, 0}, {kSwitchWidth, 96}),
                            on ? Theme::kGreen : Theme::kInk.WithAlpha(0.55f), 48);
    // Half the free width, less a margin of 10: (170 - 76) / 2 - 10 = 37. The knob's edge is then
    // at 75, 10 short of the track's end at 85, the same margin it has above and below.
    const float knobX = (kSwitchWidth - kKnob) / 2 - 10;
    AddPanel(track.Object(), "Knob", Centered(Vec2(kKnob), {on ? knobX : -knobX, 0}), on ? kWhite : Theme::kMuted,
             kKnob / 2);
    return look;
}

void BuildSettings(SceneObject& root) {
    SceneObject& page = MakePopUp(root, SortOrder::kScreen);
    auto& menu = root.Add<UISettingsMenu>();
    const bool hasDebugger = Application::IsDevelopmentBuild();
    // Four rows of 150 with gaps of 36 take 708, and a card of 900 leaves 730 between the insets.
    // The debugger's row raises that to 894, for which the taller card leaves 950.
    SceneObject& card = AddDialog(page, Tr("settings"), {880, hasDebugger ? 1120 : 900});
    AddCloseButton(card).OnClick(menu, &UISettingsMenu::CloseMenu);
    SceneObject& rows = AddColumn(card, "Rows", Stretch(40, 50, 40, 120), 36);

    const ButtonParts sound = AddSettingButton(rows, "SoundButton", Tr("sound"), Theme::kBlue, true)
                                  .OnClick(menu, &UISettingsMenu::SetSoundOnOff);
    menu.SoundOnLook = AddToggleLook(sound, true);
    menu.SoundOffLook = AddToggleLook(sound, false);
    menu.VolumeOn = AddSettingIcon(*menu.SoundOnLook, "SoundOn");
    menu.VolumeOff = AddSettingIcon(*menu.SoundOffLook, "SoundOff");

    const ButtonParts vibration = AddSettingButton(rows, "VibrationButton", Tr("vibration"), Theme::kBlue, true)
                                      .OnClick(menu, &UISettingsMenu::ToggleVibrate);
    menu.VibrateOn = AddToggleLook(vibration, true);
    menu.VibrateOff = AddToggleLook(vibration, false);
    // Unlike the sound icons, these are not stored in the menu; they are shown and hidden only
    // through the look they hang on.
    AddSettingIcon(*menu.VibrateOn, "VibrateOn");
    AddSettingIcon(*menu.VibrateOff, "VibrateOff");

    const ButtonParts privacy = AddSettingButton(rows, "PrivacyButton", Tr("privacy"), Theme::kPurple)
                                    .OnClick(menu, &UISettingsMenu::EditGPDRSettings);
    AddSettingIcon(privacy.face, "Privacy");
    menu.GPDRButtonObj = privacy.object;

    const ButtonParts cheats =
        AddSettingButton(rows, "CheatButton", Tr("cheats"), Theme::kGrey).OnClick(menu, &UISettingsMenu::LoadCheatMenu);
    AddSettingIcon(cheats.face, "Bug");
    menu.CheatMenuObj = cheats.object;

    // The same flag chose the card's height above, so a change to this condition has to be made
    // there too.
    if (!hasDebugger) return;
    const ButtonParts debugger = AddSettingButton(rows, "DebuggerButton", Tr("debugger"), Theme::kGrey)
                                     .OnClick(Corvane::Debugger::Overlay::Show);
    AddSettingIcon(debugger.face, "Video");
}

}  // namespace

void RegisterMenuScreens(Library& library) {
    library.AddPooled(GameTags::UI, "UI_MainMenu", BuildMainMenu);
    library.AddPooled(GameTags::UI, "UILevelProgressTile", BuildLevelTile);
    library.AddPooled(GameTags::UI, "UI_SettingsMenu", BuildSettings, kMadeOnDemand);
}

}  // namespace hh::content
