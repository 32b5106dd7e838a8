// Where each jigsaw piece's picture lies in the whole picture (offset of its
// top-left corner), for the 20-, 30- and 42-piece cuts. Pieces run row by
// row, left to right. Shared by the game and the data builder, which cuts
// the piece pictures to match.
#pragma once

namespace marindel::jigsaw {

constexpr int homes20[20][2] = {
    {0, 0},     {123, 0},   {224, 0},   {352, 0},   {480, 0},   {0, 107},   {123, 84},
    {251, 84},  {352, 84},  {480, 107}, {0, 196},   {96, 219},  {251, 219}, {379, 196},
    {480, 219}, {0, 308},   {123, 331}, {224, 331}, {352, 308}, {480, 308}};

constexpr int homes30[30][2] = {
    {0, 0},     {80, 0},    {209, 0},   {294, 0},   {400, 0},   {507, 0},   {0, 86},    {80, 86},
    {209, 86},  {316, 67},  {422, 67},  {507, 67},  {0, 157},   {102, 176}, {187, 176}, {294, 157},
    {400, 176}, {529, 176}, {0, 247},   {102, 247}, {187, 265}, {294, 247}, {422, 247}, {529, 247},
    {0, 355},   {80, 355},  {187, 355}, {294, 336}, {422, 355}, {507, 355}};

constexpr int homes42[42][2] = {
    {0, 0},     {87, 0},    {179, 0},   {270, 0},   {362, 0},   {435, 0},   {545, 0},
    {0, 71},    {87, 56},   {160, 56},  {252, 71},  {343, 56},  {453, 71},  {526, 56},
    {0, 131},   {69, 146},  {179, 146}, {270, 131}, {362, 131}, {435, 131}, {526, 131},
    {0, 221},   {87, 206},  {179, 206}, {270, 221}, {362, 206}, {435, 206}, {545, 206},
    {0, 280},   {87, 280},  {160, 280}, {270, 280}, {343, 296}, {435, 296}, {545, 296},
    {0, 370},   {69, 355},  {160, 370}, {270, 355}, {343, 370}, {435, 355}, {526, 370}};

// The 42-piece cut: 7 columns by 6 rows over the 640 x 448 picture area,
// with these cell edges; a piece's picture reaches past its cell by a knob
// where its offset lies left of or above its cell.
constexpr int cols42[8] = {0, 87, 179, 270, 362, 453, 545, 640};
constexpr int rows42[7] = {0, 71, 146, 221, 296, 370, 448};

}  // namespace marindel::jigsaw
