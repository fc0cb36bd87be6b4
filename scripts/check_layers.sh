#!/usr/bin/env bash
# The platform layer must not include any game header.
set -euo pipefail
cd "$(dirname "$0")/.."
bad=$(grep -rnE '#include\s*"(core|data|config|run|hero|enemies|skills|ui|screens|progression|equipment|pets|shop|offers|events|services|analytics_sdk|account|devtools|app)/' src/engine || true)
if [ -n "$bad" ]; then
    echo "src/engine includes game headers:"; echo "$bad"; exit 1
fi
