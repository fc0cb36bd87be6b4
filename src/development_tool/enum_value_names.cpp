#include "development_tool/enum_value_names.h"

#include "ui/layers/layer_type_name.h"

namespace game {

EnumValueList LayerTypeValueNames() {
    // Screen kinds are numbered below 256; a number the table does not name comes back as its digits.
    EnumValueList values;
    for (int32_t number = 0; number < 256; ++number) {
        std::string name = LayerTypeName(static_cast<LayerType>(number));
        if (name != std::to_string(number)) values.emplace_back(std::move(name), number);
    }
    return values;
}

}  // namespace game
