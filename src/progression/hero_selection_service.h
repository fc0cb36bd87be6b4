#pragma once

namespace game {

class HeroConfig;

// The hero the player takes into the next run: an owned, playable hero of the save record. Main thread
// only.
class HeroSelectionService {
public:
    HeroSelectionService() = delete;

    // The selected hero's configuration; none without the configuration holder, its hero database or a
    // loaded save record, when the selected hero is not owned, or when he is not playable.
    static const HeroConfig* SelectedHeroConfig();
    // Selects an owned, playable hero and stores his permanent stats, saving when asked; true with no change
    // for the hero already selected. False without a save or hero database, or for a hero not owned or not
    // playable.
    static bool TrySelectHero(int heroId, bool saveImmediately);
    // The selected hero when owned and playable. Otherwise selects the first owned playable hero in the
    // database's order (storing his stats, saving when asked); none, with the selection unchanged, when
    // there is no such hero or no save record or hero database.
    static const HeroConfig* EnsurePlayableSelection(bool saveImmediately);
};

}  // namespace game
