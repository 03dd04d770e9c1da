// The game library is gathered from its folders; this file keeps it non-empty while they grow.
namespace Brollo {
int GameLibraryVersion() { return 1; }
}
