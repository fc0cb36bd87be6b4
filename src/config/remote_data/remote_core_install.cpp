#include "config/remote_data/remote_core_install.h"

#include <optional>

#include "config/remote_data/remote_data_store.h"

namespace game {
namespace {

std::optional<std::vector<uint8_t>> Earlier(const std::string& name) {
    return RemoteDataStore::Has(name) ? RemoteDataStore::ReadRaw(name) : std::nullopt;
}

void PutBack(const std::string& name, const std::optional<std::vector<uint8_t>>& earlier) {
    if (earlier) {
        try {
            RemoteDataStore::Write(name, *earlier);
            return;
        } catch (const std::exception&) {
            // Cannot restore it: no file is better than one of the new set.
        }
    }
    RemoteDataStore::Delete(name);
}

}  // namespace

void InstallCoreFiles(const std::vector<StagedFile>& staged) {
    std::vector<std::optional<std::vector<uint8_t>>> earlier;
    earlier.reserve(staged.size());
    for (const StagedFile& file : staged) earlier.push_back(Earlier(file.name));
    size_t written = 0;
    try {
        for (; written < staged.size(); ++written)
            RemoteDataStore::Write(staged[written].name, staged[written].bytes);
    } catch (...) {
        for (size_t i = 0; i < written; ++i) PutBack(staged[i].name, earlier[i]);
        throw;
    }
}

}  // namespace game
