/*
 * Takes the board from taps to the solved riddle. OnCreated hooks the buttons to Select, and
 * OnEnable redraws the squares from the game state. Select writes a move to both the images and
 * that state, so the two must stay in step. OnFrame compares the image names with correctPattern;
 * a full match locks the board and triggers the animator. After that ItemPickedUp waits for the
 * key and reports the riddle done.
 */
#include "game/riddles/board/ChessRiddleController.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/BaseItem.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/core/PostInteractionEventBase.h"
#include "game/riddles/frame/RiddleChecks.h"
#include "game/riddles/frame/RiddleHud.h"
#include "game/riddles/frame/RiddleInteraction.h"

namespace game {

namespace {
// Both colours are the same green and differ only in alpha, so deselecting a square makes its
// highlight transparent.
constexpr engine::Color kSelected{0, 1, 0, 1};
constexpr engine::Color kUnselected{0, 1, 0, 0};
}  // namespace

int ChessRiddleController::SquareCount() const { return static_cast<int>(transform().childCount()); }

// Takes an out-of-range index without harm, so DrawBoard can pass a stored place straight in and
// test the result for null.
engine::GameObject* ChessRiddleController::PieceImage(int index) const {
    if (index < 0 || index >= SquareCount()) return nullptr;
    engine::Transform* square = transform().GetChild(index);
    if (!square || square->childCount() == 0) return nullptr;
    return &square->GetChild(0)->gameObject();
}

engine::Image* ChessRiddleController::SquareImage(int index) const {
    if (index < 0 || index >= SquareCount()) return nullptr;
    return transform().GetChild(index)->gameObject().GetComponent<engine::Image>();
}

// A square without a piece image also counts as not occupied, which is why Select tests its target
// for null separately.
bool ChessRiddleController::Occupied(int index) const {
    engine::GameObject* piece = PieceImage(index);
    return piece && piece->name != kEmptyName;
}

void ChessRiddleController::OnCreated() {
    // CheckPattern writes one flag per entry, up to eight. With six entries, flags 6 and 7 are
    // never set, so the win test keeps failing.
    if (correctPattern.size() < kTargets)
        RiddleChecks::WarnOnce(*this, "correctPattern has " + std::to_string(correctPattern.size()) + " entries for " +
                                          std::to_string(kTargets) + " targets; the board cannot be solved");
    patternOk.resize(kTargets, false);
    for (int i = 0; i < SquareCount(); ++i) {
        engine::GameObject* piece = PieceImage(i);
        if (!piece) {
            RiddleChecks::WarnOnce(*this, "square " + std::to_string(i) + " has no piece image");
            continue;
        }
        // The button may sit on the piece image or on the square itself; the image is tried first.
        auto* button = piece->GetComponent<engine::Button>();
        if (!button) button = transform().GetChild(i)->gameObject().GetComponent<engine::Button>();
        if (!button) {
            RiddleChecks::WarnOnce(*this, "square " + std::to_string(i) + " has no button");
            continue;
        }
        // The index is captured by value, so each listener keeps its own square. The token is
        // stored because Unhook needs it to remove the listener.
        const engine::EventList<>::Token token = button->onClick.AddListener(*this, [this, i] { Select(i); });
        hooks_.push_back({&button->gameObject(), token});
    }
}

void ChessRiddleController::OnEnable() {
    GameEventManager::OnIsOnCanvas();
    RiddleHud::InventoryButtonSetActive(false);
    // The flag keeps a repeated enable from subscribing twice, which would run ItemPickedUp twice
    // for one pickup.
    if (!listening_) GameEventManager::OnPickUpItemSucceededEvent().Subscribe(this, &ChessRiddleController::ItemPickedUp);
    listening_ = true;
    DrawBoard();
}

void ChessRiddleController::OnDisable() {
    if (listening_) GameEventManager::OnPickUpItemSucceededEvent().Unsubscribe(this, &ChessRiddleController::ItemPickedUp);
    listening_ = false;
}

// Safe to run after an earlier OnDisable, since listening_ is already false by then and nothing is
// unsubscribed again.
void ChessRiddleController::OnDestroy() { OnDisable(); }

void ChessRiddleController::DrawBoard() {
    // Every square is emptied before any piece is drawn. Without this pass, a square whose piece
    // has since moved would keep its old name and sprite, and still count as occupied.
    for (int i = 0; i < SquareCount(); ++i) {
        engine::GameObject* piece = PieceImage(i);
        if (!piece) continue;
        piece->name = kEmptyName;
        if (auto* image = piece->GetComponent<engine::Image>()) {
            image->sprite = {};
            image->color = engine::Color{1, 1, 1, 0};
        }
    }
    for (const ChessPiece& placed : GameData::GetInstance()->chessBoard.pieces) {
        engine::GameObject* piece = PieceImage(placed.placeIndex);
        if (!piece) {
            RiddleChecks::WarnOnce(*this, "piece \"" + placed.pieceName + "\" stands on " +
                                              std::to_string(placed.placeIndex) + ", no square; it is left off");
            continue;
        }
        piece->name = placed.pieceName;
        if (auto* image = piece->GetComponent<engine::Image>()) {
            image->sprite = placed.pieceSprite;
            image->color = engine::Color::white();
        }
    }
}

void ChessRiddleController::Play(const engine::AssetRef<engine::AudioClip>& clip) {
    if (auto* source = GetComponent<engine::AudioSource>()) source->PlayOneShot(clip);
}

void ChessRiddleController::Select(int index) {
    if (finished) return;
    // With nothing selected, the tap picks up a piece; on an empty square it does nothing and
    // makes no sound.
    if (fromIndex < 0) {
        if (!Occupied(index)) return;
        from = &PieceImage(index)->transform();
        fromIndex = index;
        if (engine::Image* square = SquareImage(index)) square->color = kSelected;
        Play(select);
        return;
    }
    engine::GameObject* target = PieceImage(index);
    // A second tap on the selected piece also ends here, because its own square is occupied: the
    // error sound plays and the selection stays.
    if (!target || Occupied(index)) {
        // A selection is given up only by a move.
        Play(error);
        return;
    }
    engine::GameObject* source = PieceImage(fromIndex);
    to = &target->transform();
    auto* sourceImage = source ? source->GetComponent<engine::Image>() : nullptr;
    auto* targetImage = target->GetComponent<engine::Image>();
    const std::string name = source ? source->name : std::string();
    if (targetImage) targetImage->sprite = sourceImage ? sourceImage->sprite : engine::AssetRef<engine::Sprite>{};
    target->name = name;
    // Records the move in the game state. Without it the next DrawBoard would put the piece back
    // on its old square.
    GameData::GetInstance()->chessBoard.SetPiecePlaceIndexByName(name, index, fromIndex);
    if (engine::Image* square = SquareImage(fromIndex)) square->color = kUnselected;
    if (targetImage) targetImage->color = engine::Color::white();
    if (source) source->name = kEmptyName;
    // The source is cleared only after its sprite and name have gone to the target; clearing it
    // earlier would move an empty image.
    if (sourceImage) {
        sourceImage->color = fromColor;
        sourceImage->sprite = {};
    }
    from = {};
    to = {};
    fromIndex = -1;
    Play(select);
}

// Polling also covers a board that already stands solved when it is drawn: it finishes on the next
// frame, with no tap needed.
void ChessRiddleController::OnFrame() {
    if (finished) return;
    CheckPattern();
}

void ChessRiddleController::CheckPattern() {
    const int targets = std::min<int>(kTargets, static_cast<int>(correctPattern.size()));
    for (int square = 0; square < SquareCount(); ++square) {
        engine::GameObject* piece = PieceImage(square);
        if (!piece) continue;
        // The flags are worked out afresh each frame, so moving a piece off its target clears its
        // flag. An entry with piecePlace 12 is judged only when square reaches 12, and is met if
        // that image's name equals its pieceName.
        for (int k = 0; k < targets; ++k)
            if (correctPattern[k].piecePlace == square) patternOk[k] = piece->name == correctPattern[k].pieceName;
    }
    for (bool ok : patternOk)
        if (!ok) return;
    // Set before the trigger so that later frames return early and "Open" is triggered once.
    finished = true;
    Unhook();
    if (RiddleChecks::Linked(anim, *this, "anim")) anim->SetTrigger("Open");
}

void ChessRiddleController::Unhook() {
    // Each button is looked up again through its object, so one that has gone in the meantime is
    // skipped.
    for (Hook& hook : hooks_)
        if (engine::GameObject* object = hook.button.get())
            if (auto* button = object->GetComponent<engine::Button>()) button->onClick.RemoveListener(hook.token);
    hooks_.clear();
}

void ChessRiddleController::ItemPickedUp(BaseItem* item) {
    BaseItem* key = RiddleInteraction::Item(itemPickUp.get());
    // The match is by itemId, so other pickups heard while the board is enabled leave the riddle
    // alone.
    if (!item || !key || item->itemId != key->itemId) return;
    if (engine::Animator* animator = anim.get()) animator->SetEnabled(false);
    if (closeButton) closeButton->SetActive(true);
    if (postAction) postAction->DoAction();
    // The key's parent is hidden, not just the key object, so whatever else sits under that parent
    // disappears with it.
    if (engine::GameObject* keyObject = itemPickUp.get())
        if (engine::GameObject* parent = keyObject->parentObject()) parent->SetActive(false);
    RiddleInteraction::RiddleDoneOnCanvas(riddleInteraction.get());
}

// Reverses the inventory and modal steps of OnEnable. OnDisable only drops the subscription, so
// hiding the board does not do this by itself.
void ChessRiddleController::Close() {
    RiddleHud::InventoryButtonSetActive(true);
    GameEventManager::OnIsOffCanvas();
}

void ChessRiddleController::Pattern::Describe(engine::TypeBuilder<Pattern>& t) {
    t.Field("pieceName", &Pattern::pieceName);
    t.Field("piecePlace", &Pattern::piecePlace);
}

// hooks_ and listening_ are not described: OnCreated and OnEnable build them again at run time.
void ChessRiddleController::Describe(engine::TypeBuilder<ChessRiddleController>& t) {
    using C = ChessRiddleController;
    t.Base<engine::Component>();
    t.Field("from", &C::from);
    t.Field("to", &C::to);
    t.Field("fromIndex", &C::fromIndex);
    t.Field("select", &C::select);
    t.Field("error", &C::error);
    t.Field("fromColor", &C::fromColor);
    t.Field("itemPickUp", &C::itemPickUp);
    t.Field("riddleInteraction", &C::riddleInteraction);
    t.Field("closeButton", &C::closeButton);
    t.Field("anim", &C::anim);
    t.Field("correctPattern", &C::correctPattern);
    t.Field("patternOk", &C::patternOk);
    t.Field("postAction", &C::postAction);
    t.Field("finished", &C::finished);
    t.Method("Select", &C::Select);
    t.Method("Close", &C::Close);
}

}  // namespace game
