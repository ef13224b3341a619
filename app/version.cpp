// Keeps the game library non-empty before its first component lands.
namespace lilyhop {
const char* versionString() { return "0.1.0"; }
}
