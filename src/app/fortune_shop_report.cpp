/*
 * Listens to the Fortune shop's static grant hook and writes one flushed line per call, with the
 * items worded by FortuneQuestReport::ItemsText so both reports read alike. The destructor empties
 * the hook, which captures this object.
 */
#include "app/fortune_shop_report.h"

#include "app/fortune_quest_report.h"
#include "core/fortune_type_name.h"
#include "screens/fortune/ui_fortune_shop_layer.h"

namespace app {

using Shop = game::UIFortuneShopLayer;

FortuneShopReport::FortuneShopReport(std::ostream& out) : out_(out) {
    Shop::OnGranted = [this](game::FortuneType type, std::string_view source,
                             const game::RewardList& rewards) {
        out_ << "fortune: shop " << game::FortuneTypeName(type) << " " << source << " "
             << FortuneQuestReport::ItemsText(rewards) << "\n";
        out_.flush();
    };
}

FortuneShopReport::~FortuneShopReport() {
    Shop::OnGranted = {};
}

}  // namespace app
