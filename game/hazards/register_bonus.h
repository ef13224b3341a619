#pragma once
// Registers the bonus components (InsManager, LadyFrogManager,
// ExtraPointsManager, PointsBonusObjectController, BnsCollidMgr) so scenes
// and templates can name them.

namespace lilyhop {

void registerBonusComponents();

}  // namespace lilyhop
