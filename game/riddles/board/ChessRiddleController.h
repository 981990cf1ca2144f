#pragma once

#include <string>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/EventList.h"

namespace engine {
class Animator;
class AudioClip;
class GameObject;
class Image;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class BaseItem;
class PostInteractionEventBase;

// The chess board riddle: pieces move freely between squares, one tap to
// pick a piece and one on an empty square to put it there, until the eight
// target squares hold their named pieces. The board then opens and shows a
// key; picking the key up solves the riddle. The riddle's children are its
// squares; child 0 of each square is its piece image, a button whose object
// name is the name of the piece on it, or kEmptyName. Where the pieces
// stand lives in the game state (GameData.chessBoard), in memory only.
class ChessRiddleController : public engine::Component {
public:
    // The name of an empty square's piece image; no piece is called so.
    static constexpr const char* kEmptyName = "Empty";
    // Target entries that take part.
    static constexpr int kTargets = 8;

    // One target: the piece that must stand on a square.
    struct Pattern {
        std::string pieceName;
        // A square index; an entry whose place is no square never counts as met.
        int piecePlace = 0;

        static void Describe(engine::TypeBuilder<Pattern>& t);
    };

    // The selected piece's image and, during a move, the target square's.
    engine::Ref<engine::Transform> from;
    engine::Ref<engine::Transform> to;
    // The selected square; -1 when none.
    int fromIndex = -1;
    // Played on the object's sound source.
    engine::AssetRef<engine::AudioClip> select;
    engine::AssetRef<engine::AudioClip> error;
    // The colour an emptied piece image takes.
    engine::Color fromColor = engine::Color{1, 1, 1, 0};
    // The object of the key's item interaction, shown when the board opens.
    engine::Ref<engine::GameObject> itemPickUp;
    // The object of the interaction that opened the riddle.
    engine::Ref<engine::GameObject> riddleInteraction;
    engine::Ref<engine::GameObject> closeButton;
    // The board's animator: trigger "Open".
    engine::Ref<engine::Animator> anim;
    // Entries 0 to 7 take part.
    std::vector<Pattern> correctPattern;
    // One per target entry: whether its square holds its piece.
    std::vector<bool> patternOk = std::vector<bool>(kTargets, false);
    engine::Ref<PostInteractionEventBase> postAction;
    // All targets met: the board is locked and open.
    bool finished = false;

    // A tap on square `index` (each square's click is hooked to it).
    void Select(int index);
    // The close control: inventory button shown, modal state left.
    void Close();

    void OnCreated() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnFrame() override;

    static void Describe(engine::TypeBuilder<ChessRiddleController>& t);

private:
    int SquareCount() const;
    // Child 0 of square `index`; null for no square or a square without one.
    engine::GameObject* PieceImage(int index) const;
    engine::Image* SquareImage(int index) const;
    bool Occupied(int index) const;
    void DrawBoard();
    void Play(const engine::AssetRef<engine::AudioClip>& clip);
    void CheckPattern();
    void Unhook();
    void ItemPickedUp(BaseItem* item);

    // The click listeners this riddle added, one per square that has a button.
    struct Hook {
        engine::Ref<engine::GameObject> button;
        engine::EventList<>::Token token;
    };
    std::vector<Hook> hooks_;
    bool listening_ = false;
};

}  // namespace game
