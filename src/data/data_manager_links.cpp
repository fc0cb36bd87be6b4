/*
 * Holds the one set of links, built on first use.
 */
#include "data/data_manager_links.h"

namespace game {

DataManagerLinks& DataManagerLinks::Get() {
    static DataManagerLinks links;
    return links;
}

}  // namespace game
