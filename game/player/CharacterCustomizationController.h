#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/player/Costume.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

// The companion's costumes, on her: one shown at a time, the choice kept in
// GameData.dirozLoadOutIndex. Without authored costumes they are gathered
// from her children by name.
class CharacterCustomizationController : public engine::Component {
public:
    std::vector<Costume> costumes;
    int currentCostumeIndex = 0;
    // Children whose renderers make costume 0.
    std::vector<std::string> defaultOutFitTransformNames;
    // Children that hold costumes 1, 2, ...
    std::vector<std::string> otherOutfitsParentTransformNames;

    // Shows costume `index` alone; nothing when it is worn already. An index
    // outside the costumes is refused (logged) and what is worn stays.
    void SetCostumeByIndex(int index);

    void OnCreated() override;

    static void Describe(engine::TypeBuilder<CharacterCustomizationController>& t);

private:
    void GatherCostumes();
    void Wear(int index);
    static void Switch(Costume& costume, bool on);
};

}  // namespace game
