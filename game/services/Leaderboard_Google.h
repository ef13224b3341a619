#pragma once
// The post request of the survival score; the leaderboard component serves it.
namespace lilyhop { struct Leaderboard_Google { static inline bool postScore = false; }; }
