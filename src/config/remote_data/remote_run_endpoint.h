#pragma once

#include "config/remote_data/remote_data_endpoint.h"
#include "config/remote_data/remote_data_settings.h"

namespace game {

// The environment variable that sets the remote data root for one run of the game, over the settings and
// the stored test override; it counts as a test override.
inline constexpr const char* kRemoteDataRootVariable = "OSTIV_REMOTE_DATA_ROOT";

// Where a run reads the remote data: the endpoint of the settings and the stored override, with the root
// taken from OSTIV_REMOTE_DATA_ROOT when that is set and not blank.
RemoteDataEndpoint::Resolved ResolveRunEndpoint(const RemoteDataSettingsSO& settings);

}  // namespace game
