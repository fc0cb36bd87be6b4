#pragma once

#include <filesystem>

namespace engine {

// Registers the shaders a content file declares (Shader::Find then knows them):
//     {"Shaders": [{"Name": "Shaders/X", "RenderQueue": 3000, "PassTypes": [0, 13],
//                   "Properties": {"_Depth": 0.1, "_Color": [1, 0, 0, 1], "_NoiseTex": ""}}]}
// A number is a float default, four numbers a colour or vector, a string a texture's name. A missing
// RenderQueue is the transparent queue; missing PassTypes are [0]. A malformed entry is logged and skipped;
// answers how many shaders were registered.
int LoadShaderLibrary(const std::filesystem::path& file);

}  // namespace engine
