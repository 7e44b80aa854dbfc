#!/usr/bin/env bash
# Draws the link graph of the layer libraries (what CMake links, not what the code includes)
# into a PNG with Graphviz. Usage: tools/layers/draw_link_graph.sh OUT.png [BUILD_DIR]
# BUILD_DIR defaults to a scratch folder that is only configured, never built.
set -euo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(realpath -m "${1:?usage: draw_link_graph.sh OUT.png [BUILD_DIR]}")"
build="${2:-$(mktemp -d)}"
mkdir -p "$build"
# Only the engine, the layers, app and the game binary; tests, tools and outside libraries
# would bury the picture.
cat > "$build/CMakeGraphVizOptions.cmake" <<'OPTIONS'
set(GRAPHVIZ_GRAPH_NAME "layers")
set(GRAPHVIZ_EXTERNAL_LIBS FALSE)
set(GRAPHVIZ_GENERATE_PER_TARGET FALSE)
set(GRAPHVIZ_GENERATE_DEPENDERS FALSE)
set(GRAPHVIZ_IGNORE_TARGETS "^test_" "^qb_bench$" "^tablec$" "^qb_savetool" "^qb_gen_sounds$" "^qb_sntp_responder"
    "^qb_engine_sdl$" "^qb_tables$" "^qb_sounds" "^qb_sprites" "^qb_content" "^qb_game_whole$" "savetool"
    "^gen_sounds$" "^sntp_responder$" "^text_keys_used$")
OPTIONS
cmake -S "$here" -B "$build" -G Ninja --graphviz="$build/layers.dot" >/dev/null
# CMake's legend explains every kind of target; the picture has three, said in the docs.
awk '/^subgraph clusterLegend/ {skip = 1} skip && /^}/ {skip = 0; next} !skip' "$build/layers.dot" |
  dot -Tpng -Grankdir=BT -Gdpi=80 -o "$out"
echo "$out"
