#pragma once

#include <string>

#include "engine/scene/Component.h"

// Elements that fetch one thing from the game as they are shown.
namespace hh {

class Camera;
class Image;
class Text;
class UIRect;

/// Shows one of the player's statistics.
class UIStatValue : public Component {
public:
    std::string StatID;
    Ref<Text> statValueText;

protected:
    void OnEnable() override;
};

/// Every label takes rich text.
using UIStatValueRichText = UIStatValue;

/// Gives its object's image the colour that the character carries.
class UIBGEnvColor : public Component {
protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Ref<Image> bg;
};

/// Moves its object under a UI element, once the screen has had a moment to be laid out.
class ScreenToWorldAlignObject : public Component {
public:
    /// Optional.
    Ref<UIRect> AlignToUIElement;

protected:
    void OnEnable() override;
};

/// Ties the canvas on its object to the main camera. Canvases are drawn flat over the picture whichever camera they
/// belong to, so the tie is kept here and not on the canvas.
class UIScreenSpaceCamera : public Component {
public:
    static constexpr float kPlaneDistance = 2;

    Ref<Camera> worldCamera;

protected:
    void OnEnable() override;
    void OnFirstFrame() override { OnEnable(); }
};

/// The high score, as a caption for a picture of the game.
class UIScreenshot : public Component {
public:
    Ref<UIScreenSpaceCamera> canvas;
    Ref<Text> scoreText;

    void Inititalize(Camera& renderCam);
};

}  // namespace hh
