// Dialog: a draggable box with a header, lines of text, a footer and up to two
// DialogButtons at the bottom; optionally modal. Its buttons join and leave
// the WidgetManager with it and stay directly in front of it. The first button
// (id = dialog id + 2000) answers 1, the second (dialog id + 3000) answers 0;
// both are then passed on to the application's button listener.
//
// Drawing: the frame image stretched over the whole dialog; inside the
// borders, from the top, the header (header font, colour 1, centred), the
// lines (lines font, colour 0, left-aligned) and, unless it labels the single
// button, the footer (lines font, colour 2, centred), each word-wrapped to the
// inner width with the text gap between blocks. The buttons are widgets of
// their own and draw themselves in front of the dialog, in the button font.
//
// Rules: add and remove a dialog through the application (numbered dialogs),
// which also handles modality and deferred deletion.
#pragma once

#include "input/ButtonListener.h"
#include "widgets/DialogButton.h"
#include "widgets/Widget.h"

#include "vpwString.h"

#include <memory>

namespace Rada
{

class Font;
class Image;

class Dialog : public Widget, public ButtonListener
{
public:
    static constexpr int32_t BUTTONS_NONE = 0;
    static constexpr int32_t BUTTONS_YES_NO = 1;
    static constexpr int32_t BUTTONS_OK_CANCEL = 2;
    static constexpr int32_t BUTTONS_FOOTER = 3;
    static constexpr int32_t ID_YES = 2000;
    static constexpr int32_t ID_NO = 3000;
    static constexpr int32_t BUTTON_HEIGHT = 32;

    // theListener receives the buttons' events after the dialog (may be null).
    Dialog(Image* theFrameImage, Image* theButtonFrameImage, int32_t theId, bool theModal,
           const vpwString& theHeader, const vpwString& theLines, const vpwString& theFooter,
           int32_t theButtonMode, ButtonListener* theListener);
    ~Dialog() override;

    void HandleAdded(WidgetManager* theManager) override;
    void HandleRemoved(WidgetManager* theManager) override;
    void HandleOrderChanged() override;
    void SetBounds(int32_t theX, int32_t theY, int32_t theWidth, int32_t theHeight) override;
    using Widget::SetBounds;
    void HandleMousePress(int32_t theX, int32_t theY, int32_t theClickCode) override;
    void HandleDrag(int32_t theX, int32_t theY) override;
    void HandleMouseRelease(int32_t theX, int32_t theY, int32_t theClickCode) override;
    void Draw(Graphics* g) override;

    void OnButtonPressedCount(int32_t theId, int32_t theCount) override;
    void OnButtonClicked(int32_t theId) override;
    void OnButtonHeld(int32_t theId) override;

    int32_t Result() const { return mResult; }
    bool IsDragging() const { return mDragging; }
    DialogButton* YesButton() const { return mYesButton.get(); }
    DialogButton* NoButton() const { return mNoButton.get(); }

    int32_t DialogId;
    bool IsModal;
    Image* FrameImage;
    Image* ButtonFrameImage;
    vpwString Header;
    vpwString Lines;
    vpwString Footer;
    int32_t ButtonMode;
    Font* HeaderFont = nullptr;
    Font* LinesFont = nullptr;
    Font* ButtonFont = nullptr;
    Insets Borders{24, 24, 24, 24};
    int32_t TextSpacing = 10;
    int32_t ButtonSpacing = 8;
    ButtonListener* Listener;

private:
    bool IsOwnButton(int32_t theId) const;
    // The dialog's own listener, or else the application's.
    ButtonListener* PassOnListener() const;
    void KeepButtonsInFront();

    int32_t mResult = -1;
    bool mDragging = false;
    int32_t mGrabX = 0;
    int32_t mGrabY = 0;
    std::unique_ptr<DialogButton> mYesButton;
    std::unique_ptr<DialogButton> mNoButton;
};

} // namespace Rada
