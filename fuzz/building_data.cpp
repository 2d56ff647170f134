// The building data reader on outside bytes. The input is what a data file inflates to, the one AMF3 value,
// and is deflated here before the reader takes it, so that the fuzzer's changes reach the decoder and not
// the stream's checksum. A record that reads is also indexed and searched as a building uses it, so that
// every reference the graph follows is known to have been checked.
#include "framework/maths/Vector2D.h"
#include "game/town/buildings/BuildingData.h"
#include "game/town/buildings/BuildingRoom.h"
#include "game/town/graph/Graph.h"
#include "game/town/graph/GraphVert.h"
#include "platform/bytes/Zlib.h"

#include <cstddef>
#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> file = gw::zlibCompress(data, size);
    std::shared_ptr<BuildingData> record = BuildingData::read(file.data(), file.size(), nullptr);
    if (!record) return 0;
    std::vector<std::unique_ptr<BuildingRoom>> rooms;
    std::vector<BuildingRoom*> lookup{nullptr};
    for (int i = 1; i <= BuildingData::ROOM_SLOTS; ++i) {
        rooms.push_back(std::make_unique<BuildingRoom>(i));
        lookup.push_back(rooms.back().get());
    }
    Graph graph(*record, lookup);
    graph.getNearbyWindow(Vector2D(0, 0), 500);
    GraphVert::getNearestPosition(graph.vertsList, Vector2D(10, 10));
    if (!graph.vertsList.empty()) {
        GraphPos from(graph.vertsList.front(), 1), to(graph.vertsList.back(), 1);
        Graph::findPathPos(from, to);
    }
    return 0;
}
