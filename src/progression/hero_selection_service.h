#pragma once

namespace game {

class HeroConfig;

// The hero the player plays, read from the save record and the hero database. Main thread only.
class HeroSelectionService {
public:
    HeroSelectionService() = delete;

    // The selected hero's configuration; none without the configuration holder, its hero database or a
    // loaded save record, when the selected hero is not owned, or when the database has no playable hero of
    // that id.
    static const HeroConfig* SelectedHeroConfig();
    // The selected hero when owned and playable; otherwise selects a replacement (the first owned playable
    // hero, else the database's first playable one, which becomes owned at mastery level 1) and saves when
    // asked. Without a save record the replacement is answered without being stored. None without hero
    // database or without any playable hero.
    static const HeroConfig* EnsurePlayableSelection(bool saveImmediately);
};

}  // namespace game
