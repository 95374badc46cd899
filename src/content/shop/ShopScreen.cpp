/*
 * Builds the skin shop: a wall with the turning model, a shelf of pages that are swiped sideways,
 * and a row of payment buttons. ShopView is the centre, and the helpers store in it the parts that
 * it drives or subscribe it to the buttons. Pages and tiles are registered as templates under
 * fixed paths, and the components that create them get those same paths. A payment button reports
 * to ShopView, either on a click or when a video has been watched.
 */
#include "content/shop/ShopContent.h"
#include "content/shop/ShopKit.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Templates.h"
#include "game/progress/CurrencyManager.h"
#include "game/shop/ButtonHub.h"
#include "game/shop/CollectFlight.h"
#include "game/shop/CollectibleTile.h"
#include "game/shop/DynamicGridLayoutGroup.h"
#include "game/shop/ModelPreview.h"
#include "game/shop/PageIndicators.h"
#include "game/shop/PaymentButtons.h"
#include "game/shop/ScrollRectSwipe.h"
#include "game/shop/ShopButton.h"
#include "game/shop/ShopView.h"
#include "game/shop/TagView.h"

namespace hh::content {
namespace {

// The link between registration and use: the same constant names the template and goes to the
// component that creates copies of it, so the two cannot drift apart.
constexpr const char* kPagePath = "Prefabs/Shop/Page";
constexpr const char* kTilePath = "Prefabs/Shop/Tile";

/// The share of the screen's height at which the shelf ends and the preview begins.
constexpr float kShelfTop = 0.62f;
// Leaves room for the payment row, which is centred at 280 and 190 high and so ends at 375, 35
// below the shelf.
constexpr float kShelfBottom = 410;
constexpr float kShelfMargin = 104;
constexpr float kHubY = 280;
// A wide button, a gap of 28 and a coin pack take 560 + 28 + 400 = 988 of the 1030 units in the
// payment row. Two wide ones and a pack would not fit.
constexpr Vec2 kPaySize{560, 190};
constexpr Vec2 kPackSize{400, 190};
constexpr int kFlyingCoins = 12;

void BuildTile(SceneObject& root) {
    SetPlace(root, Centered(Vec2(220)));
    auto& tile = root.Add<CollectibleTile>();
    // Holds everything visible, so the tile can be animated without touching the root that the
    // grid places.
    tile.animation = AddNode(root, "Swell");
    const ButtonParts parts = AddBareButton(*tile.animation, "TileButton", Stretch());
    SceneObject& face = parts.face;
    tile.button = parts.button;
    tile.lockedColor = kLockedTile;
    tile.unlockedColor = kOwnedTile;
    tile.selectedColor = Color::Hex(0xFFF0A8);
    // Starts in the locked colour. The three colours above are there for the tile's behaviour to
    // switch between.
    tile.backgroundImage = AddTilePlate(face, kLockedTile);
    tile.collectibleIcon = AddPortrait(face, "Icon", Stretch(8));
    tile.defaultSprite = IconSprite("Question");
    // Has the inset and radius of the plate's ground, so the veil covers the colour and leaves the
    // dark rim alone.
    tile.lockedImage = AddPanel(face, "Locked", Stretch(6), kWhite.WithAlpha(0.1f), kTileRadius - 6);
    AddIcon(tile.lockedImage->Object(), "Lock", At(Anchor::kBottomRight, {-42, 44}, Vec2(70)));
    tile.outline = AddSelectionFrame(face).Object();
    SceneObject& count =
        AddPanel(face, "Count", At(Anchor::kBottom, {0, 36}, {130, 52}), Theme::kGlass, kRound).Object();
    tile.quantity = AddLabel(count, "Quantity", "", Theme::kSmall, Stretch());
}

// A page fills its parent and passes its own rectangle to the grid component as the container, so
// the tiles are laid out by the size of the page.
void BuildPage(SceneObject& root) {
    UIRect& rect = SetPlace(root, Stretch());
    SceneObject& tiles = AddGrid(root, "Tiles", Stretch(), 3, 20);
    tiles.Require<LayoutGroup>().padding = {26, 22};
    auto& page = root.Add<SubTagView>();
    page.tilePrefab = kTilePath;
    page.dynamicGridLayoutGroupCanvas = tiles.Add<DynamicGridLayoutGroupCanvas>();
    page.dynamicGridLayoutGroupCanvas->container = rect;
}

ScrollRectSwipe& AddPages(SceneObject& shelf) {
    // Invisible, but a hit target, so that a drag which starts between two tiles is still caught.
    // The mask on the same object cuts off the neighbouring pages.
    Image& surface = AddPanel(shelf, "Pages", Stretch(8, 70, 8, 58), kClear);
    surface.hitTarget = true;
    SceneObject& view = surface.Object();
    view.Add<RectMask>();
    // As high as the view and pinned at its left edge, so the content widens to the right with
    // each page.
    SceneObject& content = AddNode(view, "Content", {Anchor::kBottomLeft, Anchor::kTopLeft, {}, {}, Anchor::kLeft});
    content.Add<TagView>().subTagViewPrefab = kPagePath;

    auto& swipe = view.Add<ScrollRectSwipe>();
    // The object that swiping moves is the same one to which TagView adds the pages.
    swipe.content = content.Get<UIRect>();
    swipe.decelerationRate = 0.2f;
    swipe.flickDistance = 3;  // a finger at about two thirds of the screen's width a second
    return swipe;
}

/// Nudges the object "Title" the way that the pages turn.
std::shared_ptr<const StateMachine> TitleAnimations() {
    // Builds one state for each direction. Turning forward moves the title 60 units to the left
    // within 0.1 seconds and brings it back by 0.3. The last key is the resting place, so no
    // transition back to "Still" is needed.
    auto machine = std::make_shared<StateMachine>();
    machine->states.push_back({"Still"});
    for (const auto& [name, shift] :
         {std::pair(ScrollRectArrowManager::Increase, -60.0f), std::pair(ScrollRectArrowManager::Decrease, 60.0f)}) {
        const AnimationClip::Track nudge{
            "Title", AnimationClip::Channel::Position, {{0, {}}, {0.1f, {shift, 0, 0}}, {0.3f, {}}}};
        machine->states.push_back({name, {.seconds = 0.3f, .tracks = {nudge}}});
        // The trigger has the same name as the state. Both come from the constants of
        // ScrollRectArrowManager, so its triggers match.
        machine->transitions.push_back({"", name, StateMachine::When::Trigger, name, 0});
    }
    return machine;
}

ScrollRectArrow& AddArrow(SceneObject& shelf, ScrollRectArrowManager& arrows, bool forward) {
    const char* icon = forward ? "ArrowRight" : "ArrowLeft";
    // The arrow is centred 52 outside the shelf and is 104 wide, so it exactly fills the side
    // margin, kShelfMargin.
    const Place place = At(forward ? Anchor::kRight : Anchor::kLeft, {forward ? 52 : -52, 0}, {104, 320});
    const ButtonParts parts =
        AddBareButton(shelf, forward ? "NextPageButton" : "PreviousPageButton", place)
            .OnClick(arrows, forward ? &ScrollRectArrowManager::IncreasePage : &ScrollRectArrowManager::DecreasePage);
    auto& arrow = parts.object.Add<ScrollRectArrow>();
    arrow.m_Image = AddIcon(parts.face, icon, Centered(Vec2(116)));
    arrow.m_ActivatedSprite = IconSprite(icon);
    // At the last page on a side the arrow gets an empty picture, while the button's object stays
    // in place.
    arrow.m_DisabledSprite = IconSprite("EmptyIcon");
    return arrow;
}

void AddShelf(SceneObject& screen, ShopView& view) {
    // The height is reduced by 410 and the centre raised by half of that, so the bottom edge lies
    // 410 above the screen's and the top edge stays at the share kShelfTop.
    const Place place{{0, 0}, {1, kShelfTop}, {0, kShelfBottom / 2}, {-2 * kShelfMargin, -kShelfBottom}};
    SceneObject& shelf = AddCard(screen, "Shelf", place);
    view.scrollRect = AddPages(shelf);
    // A node without size on the card's top edge. It carries the animator, and the ribbon below it
    // must be called "Title", because the animation track finds it by that name.
    SceneObject& heading = AddNode(shelf, "Heading", At(Anchor::kTop, {}, {}));
    view.title = AddRibbon(heading, "Title", "", Centered({560, 124}), Theme::kPurple);

    auto& arrows = shelf.Add<ScrollRectArrowManager>();
    arrows.m_ScrollRect = view.scrollRect;
    arrows.m_TierAnimator = heading.Add<Animator>(TitleAnimations());
    // The previous arrow comes first and the next one second.
    arrows.m_ScrollRectArrows = {AddArrow(shelf, arrows, false), AddArrow(shelf, arrows, true)};

    auto& dots = AddRow(shelf, "Dots", At(Anchor::kBottom, {0, 58}, {400, 36}), 18).Add<ScrollRectDots>();
    dots.scrollRect = view.scrollRect;
    dots.circleSprite = IconSprite("Dot");
    dots.outlineSprite = IconSprite("DotOutline");
}

// Both references point into the scene and not to anything local, so they stay valid after the
// builder returns.
template <class Handler>
struct HubButton {
    Handler& handler;
    SceneObject& face;
};

/// With a line of small words over its middle. It is grey while it cannot be used.
template <class Handler>
HubButton<Handler> AddHubButton(SceneObject& hub, std::string name, const Caption& words, const Vec2& size,
                                const Color& color) {
    const ButtonParts parts = AddButton(hub, std::move(name), "", Centered(size), color);
    AddLabel(parts.face, "Words", words, 46, At(Anchor::kTop, {0, -38}, {size.x - 70, 58}));
    auto& handler = parts.object.Add<Handler>();
    // The capture refers to the scene object itself and not to the local `parts`, which is gone by
    // the time the event fires. The colour is copied for the same reason. The button keeps its
    // first colour until the event fires.
    handler.interactableChanged.Subscribe(&handler, [&object = parts.object, color](bool interactable) {
        Recolor(object, interactable ? color : Theme::kGrey);
    });
    return {handler, parts.face};
}

/// On the lower line of a hub button.
constexpr Place OnPriceLine(float x, const Vec2& size) { return At(Anchor::kBottom, {x, 52}, size); }

IconRV& AddVideoIcon(SceneObject& face, float x) {
    SceneObject& holder = AddNode(face, "VideoIcon", OnPriceLine(x, Vec2(88)));
    // Both pictures share this node, and the behaviour gets their objects so that it can swap them
    // while a video loads.
    auto& icon = holder.Add<IconRV>();
    icon.video = AddIcon(holder, "Video", Stretch()).Object();
    Image& spinner = AddPanel(holder, "Loading", Stretch(14), kWhite, kRound);
    spinner.strokeWidth = 10;
    // The stroke makes a ring, and the radial fill leaves a quarter of it open. A closed ring
    // would not be seen to turn.
    spinner.fill = Image::Fill::Radial;
    spinner.fillAmount = 0.75f;
    Loop(spinner.Object(), UIComponentAnimator::ContinuousAnimType::RotateRight, AnimSpeed::Fast);
    icon.loading = spinner.Object();
    return icon;
}

ButtonHandler& AddCoinPayment(SceneObject& hub, ShopView& view) {
    const auto [button, face] =
        AddHubButton<ButtonHandler>(hub, "BuySkinButton", Tr("unlock_random"), kPaySize, Theme::kGreen);
    // Here the click itself starts the purchase, unlike the two video buttons, which report when
    // the video is complete.
    button.onClick.Subscribe(&view, &ShopView::PlayCollect);
    auto& payment = button.Object().Add<ButtonPaymentShop>();
    payment.buttonHandler = button;
    payment.icon = AddPortrait(face, "Currency", OnPriceLine(-96, Vec2(80)));
    // Icon and price sit side by side: the icon ends at -56 and the text starts at 84 - 130 = -46.
    // Left alignment keeps a short price next to its icon.
    payment.cost = AddLabel(face, "Cost", "", 72, OnPriceLine(84, {260, 84}));
    payment.cost->format.align = TextAlign::Left;
    return button;
}

ButtonHandler& AddVideoPayment(SceneObject& hub, ShopView& view) {
    const auto [button, face] =
        AddHubButton<ButtonRV>(hub, "VideoSkinButton", Tr("unlock_random"), kPaySize, Theme::kPurple);
    // A skin and a coin pack are both paid for with a video but end in different ShopView methods,
    // so these two subscriptions must not be swapped.
    button.onRVCompleted.Subscribe(&view, &ShopView::OnRVInShopCompleted);
    auto& payment = button.Object().Add<ButtonPaymentRVShop>();
    payment.buttonRV = button;
    payment.rvIcon = AddVideoIcon(face, -116);
    AddLabel(face, "Cost", Tr("free"), 72, OnPriceLine(92, {300, 84})).format.align = TextAlign::Left;
    return button;
}

ButtonHandler& AddCoinPack(SceneObject& hub, ShopView& view) {
    const auto [button, face] = AddHubButton<ButtonRV>(hub, "CoinPackButton", Tr("free"), kPackSize, Theme::kOrange);
    button.onRVCompleted.Subscribe(&view, &ShopView::OnRVCompleted);
    auto& pack = button.Object().Add<ButtonRVShop>();
    pack.buttonRV = button;
    pack.rvIcon = AddVideoIcon(face, -128);
    // Three parts share a width of 400. The video icon ends at -84, the value runs from -79 to 91
    // and the currency starts at 96, so a longer value has no room to spare.
    pack.value = AddLabel(face, "Value", "", 64, OnPriceLine(6, {170, 84}));
    pack.currencyIcon = AddPortrait(face, "Currency", OnPriceLine(132, Vec2(72)));
    return button;
}

// Looks like a payment button but cannot be pressed. It gets a ButtonHandler all the same, since
// the hub's states are made of those.
ButtonHandler& AddMessage(SceneObject& hub) {
    const ButtonParts parts = AddButton(hub, "Message", "", Centered(kPaySize), Theme::kGrey);
    parts.button.interactable = false;
    parts.object.Add<ButtonMessageShop>().message = parts.label;
    return parts.object.Add<ButtonHandler>();
}

/// The states are named after the currencies' records.
void AddHub(SceneObject& screen, ShopView& view) {
    SceneObject& row = AddRow(screen, "Payment", At(Anchor::kBottom, {0, kHubY}, {1030, kPaySize.y}), 28);
    row.Add<ShopPayment>();
    // The order of these calls is the order in the row. The pack comes last, so it stands to the
    // right of whichever wide button is shown.
    ButtonHandler& coins = AddCoinPayment(row, view);
    ButtonHandler& video = AddVideoPayment(row, view);
    ButtonHandler& message = AddMessage(row);
    ButtonHandler& pack = AddCoinPack(row, view);
    view.buttonHub = row.Add<ButtonHub>();
    // Each state names the buttons that belong together: one wide one and the coin pack, which is
    // part of all three.
    view.buttonHub->states = {{"Coins", {coins, pack}}, {"Video", {video, pack}}, {"None", {message, pack}}};
}

void AddCoinFlight(SceneObject& screen, SceneObject& balance) {
    SceneObject& layer = AddNode(screen, "CoinFlight");
    auto& flight = layer.Add<CollectFlight>();
    flight.collectibleId = CurrencyManager::c_MAIN_CURRENCY_ID;
    flight.destination = balance;
    for (int i = 0; i < kFlyingCoins; ++i) {
        // The coins are made in advance and switched off, ready for the flight to use.
        flight.pieces.emplace_back(AddIcon(layer, "Coin", Centered(Vec2(92))).Object())->SetActive(false);
    }
}

}  // namespace

// Has to run before a page or tile is created, because the components know nothing but the path.
void RegisterShopPages() {
    Templates::Register(kPagePath, BuildPage);
    Templates::Register(kTilePath, BuildTile);
}

// Makes two branches, the background with wall and model and the screen with the controls, and
// gives ShopView both. The background is switched off as an object, while the screen stays active
// and starts hidden through its visibility.
void AddShop(SceneObject& persistentRoot) {
    SceneObject& shop = persistentRoot.AddChild("Shop");
    // The wall does not fade, so that the level behind it need never be drawn along with the shop.
    SceneObject& background = shop.AddChild("Background");
    background.SetActive(false);
    SceneObject& wall = background.AddChild("UI_ShopWall");
    // One step below the shop's own canvas, so that the wall lies behind the controls.
    wall.Add<Canvas>(SortOrder::kShop - 1);
    AddWall(wall, Color::Hex(0x6B4BE8), Color::Hex(0x35B4FF));
    // The stage is a child of the background, so it is off as well while the shop is closed.
    const Showcase showcase = AddShowcase(background);

    SceneObject& screen = shop.AddChild("UI_Shop");
    screen.Add<Canvas>(SortOrder::kShop);
    GroupOf(screen);
    auto& view = screen.Add<ShopView>();
    view.visibility = Visibility::Hidden;
    view.fadingDuration = 0.2f;
    view.shopPurchaseData = ShopPurchaseData::Load();
    view.background = background;
    view.preview3D = showcase.preview;

    // Begins 2.5 percent of the screen's height above the shelf, which leaves a small gap between
    // the two.
    AddShowcasePicture(screen, showcase.picture, kShelfTop + 0.025f);
    AddShelf(screen, view);
    AddHub(screen, view);
    auto& quit = screen.Add<QuitShopButton>();
    AddBackButton(screen).OnClick(quit, &ShopButton::HideShop);
    // The balances are built before the call starts, so the layer of flying coins comes later and
    // passes over them.
    AddCoinFlight(screen, AddBalances(screen).coins);
    // Centred at 78 percent of the height, in the area of the model, and added last so that it
    // covers the rest of the screen.
    view.confetti = AddUIEffect(screen, "Confetti", ConfettiBurst(), At({0.5f, 0.78f}, {}, {}));
}

}  // namespace hh::content
