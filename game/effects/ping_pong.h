#pragma once
// The ping-pong wave the colour effects pulse with: a value that climbs from
// 0 to `length` and back to 0, one unit per second of the clock it is given,
// so one period lasts 2 x length seconds.
namespace lilyhop {

// length - |(t mod 2*length) - length|; 0 for a length of 0 or less (and for
// negative t, which the game clock never reaches).
float pingPong(double t, float length);

}  // namespace lilyhop
