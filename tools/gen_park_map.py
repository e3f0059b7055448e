#!/usr/bin/env python3
"""Writes the park map and its side templates from the tables below.

  assets/Park/ParkMap.prefab          the whole map (nested in scene "Game")
  assets/NotUnlockZone/*.prefab       the covers of locked zones
  assets/Gizmos/SceneObjClickHandler.prefab
  assets/Clip/*.json                  the run clips re-keyed to end in their run-end areas

Node ids and the sorting orders of "Game" sprites are written as placeholders here; run tools/bake_paths
afterwards, which numbers the nodes, stores the orders and bakes Resources/ZonePathData.json.
The map is maintained here, not by hand: a change to the park's layout or to its objects' components is made in
this file, then the files are written and baked; generating and baking the committed tables gives back the
committed files byte for byte.
Usage: tools/gen_park_map.py [assets folder]
"""
import json
import math
import os
import sys

ASSETS = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', 'assets')

ZONE_TAGS = ['TicketOffice', 'Lease', 'DressEnter', 'DressLeave', 'PlayZone', 'FoodZone', 'BusinessZone',
             'SnowSculptureZone', 'SkiLow', 'PlaySnowZone']

TAG_COLOURS = {
    'TicketOffice': (0.95, 0.55, 0.2), 'Lease': (0.95, 0.85, 0.2), 'DressEnter': (0.3, 0.8, 0.9),
    'DressLeave': (0.2, 0.5, 0.95), 'PlayZone': (0.85, 0.3, 0.85), 'FoodZone': (0.9, 0.3, 0.3),
    'BusinessZone': (0.4, 0.85, 0.4), 'SnowSculptureZone': (0.6, 0.5, 0.95), 'SkiLow': (0.1, 0.3, 0.7),
    'PlaySnowZone': (0.95, 0.45, 0.65),
}

# name, tag, exit, x, y, links in order; a node's id is its place in this list.
NODES = [
    ('B0', 'TicketOffice', True, -10.0, -29.5, 'P0 P1'),
    ('B1', 'TicketOffice', True, 4.0, -29.0, 'P3'),
    ('B2', 'TicketOffice', True, -2.9, -28.5, 'P2 P3'),
    ('P6', 'TicketOffice', False, -14.9, -24.2, 'P0 P5'),
    ('P0', 'TicketOffice', False, -11.6, -24.2, 'B0 P6 P1'),
    ('P1', 'TicketOffice', False, -7.5, -24.6, 'B0 P0 P2 E0 E1'),
    ('P2', 'TicketOffice', False, -2.5, -24.6, 'B2 P1 P3 E2 E3'),
    ('P3', 'TicketOffice', False, 1.2, -24.4, 'B2 B1 P2 TP P4'),
    ('P4', 'TicketOffice', False, 1.2, -20.0, 'TP P3 X'),
    ('P5', 'TicketOffice', False, -14.8, -17.0, 'P6'),
    ('E0', 'TicketOffice', False, -8.75, -23.6, 'P1'),
    ('E1', 'TicketOffice', False, -6.25, -23.6, 'P1'),
    ('E2', 'TicketOffice', False, -3.75, -23.6, 'P2'),
    ('E3', 'TicketOffice', False, -1.25, -23.6, 'P2'),
    ('TP', 'TicketOffice', False, 1.6, -23.2, 'P3 P4'),
    ('X', 'TicketOffice', True, 0.8, -17.6, 'P4 Kc0'),
    ('G0', 'Lease', False, -8.75, -16.6, 'G1'),
    ('G1', 'Lease', False, -6.25, -16.6, 'G0 G2'),
    ('G2', 'Lease', False, -3.75, -16.6, 'G1 G3'),
    ('G3', 'Lease', False, -1.25, -16.6, 'G2 Kc0'),
    ('Kc0', 'Lease', True, 0.8, -16.6, 'G3 Kc1 X'),
    ('A0', 'Lease', False, -7.5, -10.3, 'A1'),
    ('A1', 'Lease', False, -5.0, -10.3, 'A0 A2'),
    ('A2', 'Lease', False, -2.5, -10.3, 'A1 Re'),
    ('Re', 'Lease', False, -0.4, -10.3, 'A2 BB2'),
    ('Kc1', 'Lease', True, 0.8, -11.6, 'Kc0 BB2 DEw'),
    ('BB2', 'Lease', False, 0.8, -10.0, 'Kc1 Kc2 Re'),
    ('Kc2', 'Lease', True, 0.8, -7.2, 'BB2 Kc3 V0 DLw'),
    ('Kc3', 'Lease', False, 0.8, -5.8, 'Kc2 C0 C3 BB1'),
    ('V0', 'Lease', False, -1.2, -7.3, 'Kc2 V1'),
    ('V1', 'Lease', False, -2.2, -7.3, 'V0 C0'),
    ('C0', 'Lease', False, -4.5, -6.0, 'V1 BB0 C1 C2 Kc3'),
    ('BB0', 'Lease', False, -7.6, -7.2, 'C0 C1'),
    ('C1', 'Lease', True, -9.0, -5.0, 'BB0 C0 C2 Fd'),
    ('C2', 'Lease', True, -6.0, -3.6, 'C0 C1 C3 PZd'),
    ('C3', 'Lease', True, -1.6, -3.6, 'C2 Kc3 SE'),
    ('BB1', 'Lease', False, 2.8, -4.4, 'Kc3 C4'),
    ('C4', 'Lease', True, 4.2, -3.8, 'BB1 SL'),
    ('DEw', 'DressEnter', True, 1.2, -13.0, 'DEd Kc1'),
    ('DEd', 'DressEnter', False, 3.8, -13.8, 'DEw DEi'),
    ('DEi', 'DressEnter', False, 5.7, -13.0, 'DEd DEe'),
    ('DEe', 'DressEnter', True, 6.9, -13.0, 'DEi Q1'),
    ('DLe', 'DressLeave', True, 6.9, -8.8, 'DLd F0'),
    ('DLd', 'DressLeave', False, 4.0, -8.6, 'DLe DLw'),
    ('DLw', 'DressLeave', True, 1.4, -7.2, 'DLd Kc2'),
    ('Fd', 'FoodZone', True, -10.4, -5.0, 'FA5 C1'),
    ('FA0', 'FoodZone', False, -15.6, 1.0, 'FA2 FA1 FS0 FS1 T20_0 T20_1 T21_0'),
    ('FA1', 'FoodZone', False, -12.8, 1.0, 'FA0 FA3 FS2 FS3 T21_1 T22_0 T22_1'),
    ('FA2', 'FoodZone', False, -15.6, -2.0, 'FA4 FA0 FA3 T20_2 T20_3 T21_2 T23_0 T23_1 T24_0'),
    ('FA3', 'FoodZone', False, -12.8, -2.0, 'FA1 FA5 FA2 T21_3 T22_2 T22_3 T24_1 T25_0 T25_1'),
    ('FA4', 'FoodZone', False, -15.6, -5.2, 'FA5 FA2 BS0 T23_2 T23_3 T24_2'),
    ('FA5', 'FoodZone', False, -12.8, -5.2, 'Fd FA4 FA3 BS9 T24_3 T25_2 T25_3'),
    ('FS0', 'FoodZone', False, -17.2, 1.7, 'FA0'),
    ('FS1', 'FoodZone', False, -15.1, 1.7, 'FA0'),
    ('FS2', 'FoodZone', False, -13.0, 1.7, 'FA1'),
    ('FS3', 'FoodZone', False, -10.9, 1.7, 'FA1'),
    ('BS0', 'FoodZone', False, -16.2, -7.5, 'BS1 FA4'),
    ('BS1', 'FoodZone', False, -15.75, -7.5, 'BS0 BS2'),
    ('BS2', 'FoodZone', False, -15.3, -7.5, 'BS1 BS3'),
    ('BS3', 'FoodZone', False, -14.85, -7.5, 'BS2 BS4'),
    ('BS4', 'FoodZone', False, -14.4, -7.5, 'BS3 BS5'),
    ('BS5', 'FoodZone', False, -13.95, -7.5, 'BS4 BS6'),
    ('BS6', 'FoodZone', False, -13.5, -7.5, 'BS5 BS7'),
    ('BS7', 'FoodZone', False, -13.05, -7.5, 'BS6 BS8'),
    ('BS8', 'FoodZone', False, -12.6, -7.5, 'BS7 BS9'),
    ('BS9', 'FoodZone', False, -12.15, -7.5, 'BS8 FA5'),
    ('T20_0', 'FoodZone', False, -18.2, -0.2, 'FA0'),
    ('T20_1', 'FoodZone', False, -15.8, -0.2, 'FA0'),
    ('T20_2', 'FoodZone', False, -18.2, -0.8, 'FA2'),
    ('T20_3', 'FoodZone', False, -15.8, -0.8, 'FA2'),
    ('T21_0', 'FoodZone', False, -15.4, -0.2, 'FA0'),
    ('T21_1', 'FoodZone', False, -13.0, -0.2, 'FA1'),
    ('T21_2', 'FoodZone', False, -15.4, -0.8, 'FA2'),
    ('T21_3', 'FoodZone', False, -13.0, -0.8, 'FA3'),
    ('T22_0', 'FoodZone', False, -12.6, -0.2, 'FA1'),
    ('T22_1', 'FoodZone', False, -10.2, -0.2, 'FA1'),
    ('T22_2', 'FoodZone', False, -12.6, -0.8, 'FA3'),
    ('T22_3', 'FoodZone', False, -10.2, -0.8, 'FA3'),
    ('T23_0', 'FoodZone', False, -18.2, -3.4, 'FA2'),
    ('T23_1', 'FoodZone', False, -15.8, -3.4, 'FA2'),
    ('T23_2', 'FoodZone', False, -18.2, -4.0, 'FA4'),
    ('T23_3', 'FoodZone', False, -15.8, -4.0, 'FA4'),
    ('T24_0', 'FoodZone', False, -15.4, -3.4, 'FA2'),
    ('T24_1', 'FoodZone', False, -13.0, -3.4, 'FA3'),
    ('T24_2', 'FoodZone', False, -15.4, -4.0, 'FA4'),
    ('T24_3', 'FoodZone', False, -13.0, -4.0, 'FA5'),
    ('T25_0', 'FoodZone', False, -12.6, -3.4, 'FA3'),
    ('T25_1', 'FoodZone', False, -10.2, -3.4, 'FA3'),
    ('T25_2', 'FoodZone', False, -12.6, -4.0, 'FA5'),
    ('T25_3', 'FoodZone', False, -10.2, -4.0, 'FA5'),
    ('PZd', 'PlayZone', True, -6.0, -2.6, 'PA0 C2'),
    ('PA0', 'PlayZone', False, -6.0, -0.8, 'PZd PB9 PB10'),
    ('PB9', 'PlayZone', False, -8.0, 0.4, 'PA0 M1 M2'),
    ('PB10', 'PlayZone', False, -4.6, 0.4, 'PA0 M3 M4'),
    ('M1', 'PlayZone', False, -8.4, 1.6, 'PB9 M2'),
    ('M2', 'PlayZone', False, -7.0, 1.6, 'PB9 M1 M3'),
    ('M3', 'PlayZone', False, -5.6, 1.6, 'PB10 M2 M4'),
    ('M4', 'PlayZone', False, -4.2, 1.6, 'PB10 M3'),
    ('SE', 'BusinessZone', True, -1.6, -2.4, 'SB11 SB12 C3'),
    ('SL', 'BusinessZone', True, 4.2, -2.4, 'CO1 Rl7 C4'),
    ('SB11', 'BusinessZone', False, -2.4, -1.6, 'SE Rl0'),
    ('SB12', 'BusinessZone', False, 1.1, -1.6, 'SE Rl3 CO0'),
    ('SB13', 'BusinessZone', False, 5.0, 2.0, 'Ru7 Rl7'),
    ('CO0', 'BusinessZone', False, 3.0, -1.9, 'SB12 CO1'),
    ('CO1', 'BusinessZone', False, 4.0, -1.9, 'CO0 SL'),
    ('SC', 'BusinessZone', False, 1.1, 0.9, 'Rl3 Rl4 Ru3 Ru4'),
    ('Rl0', 'BusinessZone', False, -2.05, -0.2, 'SB11 Rl1 Hl0'),
    ('Rl1', 'BusinessZone', False, -1.15, -0.2, 'Rl0 Rl2 Hl1'),
    ('Rl2', 'BusinessZone', False, -0.25, -0.2, 'Rl1 Rl3 Hl2'),
    ('Rl3', 'BusinessZone', False, 0.65, -0.2, 'SB12 Rl2 Rl4 SC Hl3'),
    ('Rl4', 'BusinessZone', False, 1.55, -0.2, 'Rl3 Rl5 SC Hl4'),
    ('Rl5', 'BusinessZone', False, 2.45, -0.2, 'Rl4 Rl6 Hl5'),
    ('Rl6', 'BusinessZone', False, 3.35, -0.2, 'Rl5 Rl7 Hl6'),
    ('Rl7', 'BusinessZone', False, 4.25, -0.2, 'Rl6 SL SB13 Hl7'),
    ('Ru0', 'BusinessZone', False, -2.05, 2.0, 'Ru1 Hu0'),
    ('Ru1', 'BusinessZone', False, -1.15, 2.0, 'Ru0 Ru2 Hu1'),
    ('Ru2', 'BusinessZone', False, -0.25, 2.0, 'Ru1 Ru3 Hu2'),
    ('Ru3', 'BusinessZone', False, 0.65, 2.0, 'SC Ru2 Ru4 Hu3'),
    ('Ru4', 'BusinessZone', False, 1.55, 2.0, 'SC Ru3 Ru5 Hu4'),
    ('Ru5', 'BusinessZone', False, 2.45, 2.0, 'Ru4 Ru6 Hu5'),
    ('Ru6', 'BusinessZone', False, 3.35, 2.0, 'Ru5 Ru7 Hu6'),
    ('Ru7', 'BusinessZone', False, 4.25, 2.0, 'Ru6 SB13 Hu7'),
    ('Hl0', 'BusinessZone', False, -2.05, 0.2, 'Rl0'),
    ('Hl1', 'BusinessZone', False, -1.15, 0.2, 'Rl1'),
    ('Hl2', 'BusinessZone', False, -0.25, 0.2, 'Rl2'),
    ('Hl3', 'BusinessZone', False, 0.65, 0.2, 'Rl3'),
    ('Hl4', 'BusinessZone', False, 1.55, 0.2, 'Rl4'),
    ('Hl5', 'BusinessZone', False, 2.45, 0.2, 'Rl5'),
    ('Hl6', 'BusinessZone', False, 3.35, 0.2, 'Rl6'),
    ('Hl7', 'BusinessZone', False, 4.25, 0.2, 'Rl7'),
    ('Hu0', 'BusinessZone', False, -2.05, 2.4, 'Ru0'),
    ('Hu1', 'BusinessZone', False, -1.15, 2.4, 'Ru1'),
    ('Hu2', 'BusinessZone', False, -0.25, 2.4, 'Ru2'),
    ('Hu3', 'BusinessZone', False, 0.65, 2.4, 'Ru3'),
    ('Hu4', 'BusinessZone', False, 1.55, 2.4, 'Ru4'),
    ('Hu5', 'BusinessZone', False, 2.45, 2.4, 'Ru5'),
    ('Hu6', 'BusinessZone', False, 3.35, 2.4, 'Ru6'),
    ('Hu7', 'BusinessZone', False, 4.25, 2.4, 'Ru7'),
    ('Q1', 'SkiLow', True, 7.6, -12.6, 'Q2 F1 DEe'),
    ('Q2', 'SkiLow', False, 8.8, -13.8, 'Q1'),
    ('F1', 'SkiLow', False, 7.6, -11.2, 'Q1 F2 F0'),
    ('F2', 'SkiLow', False, 10.2, -11.4, 'F1 F3 SLm BeltB0'),
    ('F0', 'SkiLow', True, 7.3, -7.6, 'F1 K1 F3 DLe'),
    ('F3', 'SkiLow', False, 9.4, -9.0, 'F0 F2'),
    ('K1', 'SkiLow', False, 6.6, -5.0, 'F0 K2'),
    ('K2', 'SkiLow', False, 6.4, -2.0, 'K1 K3'),
    ('K3', 'SkiLow', True, 6.2, 0.8, 'K2 H0 SSg'),
    ('SLm', 'SkiLow', False, 13.2, -6.2, 'F2 TSe BeltT0'),
    ('TSs', 'SkiLow', False, 15.0, 2.6, 'TSe'),
    ('TSe', 'SkiLow', False, 16.6, 0.8, 'SLm TSs'),
    ('BeltB0', 'SkiLow', False, 12.6, -12.6, 'F2 BeltB1'),
    ('BeltT0', 'SkiLow', False, 19.8, -5.6, 'SLm BeltT1'),
    ('BeltB1', 'SkiLow', False, 13.8, -13.8, 'BeltB0'),
    ('BeltT1', 'SkiLow', False, 21.0, -6.8, 'BeltT0'),
    ('H0', 'SkiLow', False, 6.4, 6.2, 'K3 H1 AE'),
    ('H1', 'SkiLow', True, 3.4, 6.2, 'H0 AE PSe'),
    ('AE', 'SkiLow', False, 5.4, 8.2, 'H0 H1'),
    ('SSg', 'SnowSculptureZone', True, 7.6, 0.8, 'IEP K3'),
    ('IEP', 'SnowSculptureZone', False, 9.0, 1.2, 'SSg W43_0 W40_0'),
    ('W40_0', 'SnowSculptureZone', False, 8.3, 3.8, 'IEP W40_1'),
    ('W40_1', 'SnowSculptureZone', False, 8.6, 3.6, 'W40_0 W40_2'),
    ('W40_2', 'SnowSculptureZone', False, 8.9, 3.5, 'W40_1 W40_3'),
    ('W40_3', 'SnowSculptureZone', False, 9.2, 3.6, 'W40_2 W40_4'),
    ('W40_4', 'SnowSculptureZone', False, 9.5, 3.8, 'W40_3 W41_0'),
    ('W41_0', 'SnowSculptureZone', False, 10.1, 4.1, 'W40_4 W41_1'),
    ('W41_1', 'SnowSculptureZone', False, 10.4, 3.9, 'W41_0 W41_2'),
    ('W41_2', 'SnowSculptureZone', False, 10.7, 3.8, 'W41_1 W41_3'),
    ('W41_3', 'SnowSculptureZone', False, 11.0, 3.9, 'W41_2 W41_4'),
    ('W41_4', 'SnowSculptureZone', False, 11.3, 4.1, 'W41_3 W42_0'),
    ('W42_0', 'SnowSculptureZone', False, 11.8, 3.8, 'W41_4 W42_1'),
    ('W42_1', 'SnowSculptureZone', False, 12.1, 3.6, 'W42_0 W42_2'),
    ('W42_2', 'SnowSculptureZone', False, 12.4, 3.5, 'W42_1 W42_3'),
    ('W42_3', 'SnowSculptureZone', False, 12.7, 3.6, 'W42_2 W42_4'),
    ('W42_4', 'SnowSculptureZone', False, 13.0, 3.8, 'W42_3'),
    ('W43_0', 'SnowSculptureZone', False, 9.7, 1.7, 'IEP W43_1'),
    ('W43_1', 'SnowSculptureZone', False, 10.0, 1.5, 'W43_0 W43_2'),
    ('W43_2', 'SnowSculptureZone', False, 10.3, 1.4, 'W43_1 W43_3'),
    ('W43_3', 'SnowSculptureZone', False, 10.6, 1.5, 'W43_2 W43_4'),
    ('W43_4', 'SnowSculptureZone', False, 10.9, 1.7, 'W43_3 W44_0'),
    ('W44_0', 'SnowSculptureZone', False, 11.6, 1.5, 'W43_4 W44_1'),
    ('W44_1', 'SnowSculptureZone', False, 11.9, 1.3, 'W44_0 W44_2'),
    ('W44_2', 'SnowSculptureZone', False, 12.2, 1.2, 'W44_1 W44_3'),
    ('W44_3', 'SnowSculptureZone', False, 12.5, 1.3, 'W44_2 W44_4'),
    ('W44_4', 'SnowSculptureZone', False, 12.8, 1.5, 'W44_3'),
    ('PSe', 'PlaySnowZone', True, 2.2, 6.4, 'PW0 PT0 H1'),
    ('PW0', 'PlaySnowZone', False, -1.0, 6.2, 'PSe PW1 PR'),
    ('PW1', 'PlaySnowZone', False, -5.0, 6.4, 'PW0 KA'),
    ('KA', 'PlaySnowZone', False, -7.5, 9.4, 'PW1 PW2'),
    ('PW2', 'PlaySnowZone', False, -9.0, 6.8, 'KA'),
    ('PR', 'PlaySnowZone', False, -0.4, 9.4, 'PW0 PT1'),
    ('PT0', 'PlaySnowZone', False, 1.2, 12.4, 'PSe PT1'),
    ('PT1', 'PlaySnowZone', False, 0.0, 13.6, 'PR PT0'),
]

# Where each tag's nodes may lie: (x0, x1, y0, y1) boxes; bake_paths --check holds the nodes to them.
TAG_BOXES = {
    'TicketOffice': [(-18.75, 22.55, -32.35, -16.4)],
    'Lease': [(-10, 0, -16.7, -8.6), (0.2, 1.4, -17, -5.4), (-10, 5.3, -8.6, -3)],
    'DressEnter': [(1, 7, -16, -11.4)],
    'DressLeave': [(1.2, 7, -11, -6.4)],
    'FoodZone': [(-18.5, -10, -8.6, 4)],
    'PlayZone': [(-9.4, -3.4, -2.8, 4)],
    'BusinessZone': [(-2.9, 5.3, -2.8, 4)],
    'SkiLow': [(6.3, 22.5, -16, 0.6), (3, 22.5, 0.6, 24.5)],
    'SnowSculptureZone': [(7.4, 13.2, -0.6, 5.6)],
    'PlaySnowZone': [(-9.6, 3, 6, 17.6)],
}

# id, member name, box x0, x1, y0, y1, focus level, cover
ZONES = [
    (10001, 'SkiLowZone', 6.3, 22.5, -16, 0.6, 23, True),
    (10002, 'SkiHighZone', 3, 22.5, 0.6, 24.5, 24, True),
    (10003, 'FoodZone', -18.5, -10, -8.6, 4, 20, True),
    (10004, 'PlayZone', -9.4, -3.4, -2.8, 4, 22, True),
    (10005, 'ShoppingZone', -2.9, 5.3, -2.8, 4, 21, True),
    (10006, 'SnowSculptureZone', 7.4, 13.2, -0.6, 5.6, 5, True),
    (10007, 'PlaySnowZone', -9.6, 3, 6.0, 17.6, 7, True),
    (10100, 'MaterialGatherZone', -18.5, 8, 17.8, 31.5, 5, False),
]
START_FLOORS = [  # id, x0, x1, y0, y1
    ('floor_10000_entrance', -15, 5.5, -25, -16.4),
    ('floor_10000', -10, 0, -16.4, -8.6),
    ('floor_10000_corridor', 0.2, 1.4, -17, -5.4),
    ('floor_10000_concourse', -10, 5.3, -8.6, -3),
]
# The changing rooms' floor is two boxes: the entry room below, the exit room above.
ROOM_FLOORS = [('floor_10000_rooms_in', 1.6, 6.3, -16, -11.4), ('floor_10000_rooms_out', 1.6, 6.3, -11, -6.4)]
PATH_FINDERS = [('pf_ticket', 'E1'), ('pf_lease', 'A1'), ('pf_dress_enter', 'DEd'), ('pf_dress_leave', 'DLd'),
                ('pf_food', 'FA3'), ('pf_arcade', 'PA0'), ('pf_shop', 'SC'), ('pf_ski_low', 'F1'),
                ('pf_ski_high', 'AE'), ('pf_sculpture', 'IEP'), ('pf_play_snow', 'PW0'), ('pf_exit', 'X')]

# Run ends: the last key of each clip.
RUN_ENDS = {
    'ski_Low1': (8, -8.6), 'ski_Low2': (10.2, -10.2), 'ski_Low3': (7.4, -9.4), 'ski_Low4': (9.4, -8.4),
    'ski_Low5': (7.8, -10.4), 'ski_Low6': (8.6, -9.6), 'ski_Low7': (9.8, -9.2), 'ski_Low8': (10.4, -8.6),
    'ski_Low9': (9, -10.6), 'ski_Low10': (7.2, -8.2), 'ski_LowJump1': (8.8, -8.2), 'ski_LowJump2': (7.6, -9),
    'ski_LowJump3': (9.6, -10), 'ski_high1': (4.6, 7.4), 'ski_high2': (5.6, 8.8), 'ski_high3': (6.4, 7.2),
    'ski_high4': (6.8, 8.4), 'ski_ring1': (-1.6, 9.6), 'ski_ring2': (-0.4, 10.2), 'ski_ring3': (0.8, 9.6),
}

WHITE = (1, 1, 1)


def num(v):
    v = round(v, 4)
    if v == int(v):
        return int(v)
    return v


def colour(rgb, a=1.0):
    return {'r': num(rgb[0]), 'g': num(rgb[1]), 'b': num(rgb[2]), 'a': num(a)}


class Obj:
    """An object placed by its world position; children store their position relative to it."""

    def __init__(self, name, oid=None, tag=None, x=0.0, y=0.0, rot=0.0, active=True):
        self.name, self.oid, self.tag, self.x, self.y, self.rot = name, oid, tag, x, y, rot
        self.active = active
        self.components, self.children = [], []

    def add(self, *children):
        self.children.extend(children)
        return self

    def json(self, px=0.0, py=0.0, prot=0.0):
        dx, dy = self.x - px, self.y - py
        if prot:
            a = math.radians(-prot)
            dx, dy = dx * math.cos(a) - dy * math.sin(a), dx * math.sin(a) + dy * math.cos(a)
        out = {'name': self.name}
        if not self.active:
            out['active'] = False
        if self.oid:
            out['id'] = self.oid
        if self.tag:
            out['tag'] = self.tag
        t = {'position': {'x': num(dx), 'y': num(dy), 'z': 0}}
        if self.rot:
            t['rotation'] = {'x': 0, 'y': 0, 'z': num(self.rot - prot)}
        out['transform'] = t
        if self.components:
            out['components'] = self.components
        if self.children:
            out['children'] = [c.json(self.x, self.y, self.rot) for c in self.children]
        return out


def sprite_component(asset, w, h, layer, order, rgb, a=1.0):
    return {'type': 'SpriteRenderer', 'sprite': {'asset': 'Texture/Park/' + asset + '.png'},
            'color': colour(rgb, a), 'sortingLayerName': layer, 'sortingOrder': order, 'drawMode': 1,
            'size': {'x': num(w), 'y': num(h)}}


def text_component(text, size, layer, order, rgb=(0.15, 0.2, 0.3)):
    return {'type': 'TextMesh', 'text': text, 'fontSize': size, 'characterSize': 1, 'color': colour(rgb),
            'anchor': 4, 'sortingLayerName': layer, 'sortingOrder': order}


def game_box(name, oid, x, y, w, h, tag=None, asset=None, rot=0.0):
    """A picture on "Game" in its own colours, ordered from its front edge."""
    o = Obj(name, oid, tag, x, y, rot)
    o.components.append(sprite_component(asset or name, w, h, 'Game', 0, WHITE))
    o.components.append({'type': 'SortingOrderFixer', 'fixY': num(-h / 2)})
    return o


def skeleton_box(name, oid, x, y, data, tag=None):
    o = Obj(name, oid, tag, x, y)
    o.components.append({'type': 'SkeletonAnimation', 'skeletonDataAsset': {'asset': 'Skeleton/' + data + '.json'},
                         'animationName': '1', 'loop': True, 'sortingLayerName': 'Game', 'sortingOrder': 0})
    return o


def floor(oid, x0, x1, y0, y1, text, order=2, name=None):
    """A floor picture; its label is for the park overview only (hidden in play)."""
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    o = Obj(name or oid, oid, None, cx, cy)
    o.components.append(sprite_component(oid, x1 - x0, y1 - y0, 'GameSceneBottom', order, WHITE))
    if text:
        lab = Obj('Label', None, None, cx, y1 - 0.5, active=False)
        lab.components.append(text_component(text, 40, 'GameSceneBottom', order + 1))
        o.add(lab)
    return o


def point(name, x, y, oid=None):
    return Obj(name, oid if oid is not None else name, None, x, y)


def slots(qid, n, head, step, tail_first=False):
    q = Obj(qid, qid)
    pts = [point('slot_%d' % i, head[0] + step[0] * i, head[1] + step[1] * i, oid='') for i in range(n)]
    q.add(*(reversed(pts) if tail_first else pts))
    return q


LANE_WIDTH = 0.7


def queue(zone, qid, n, head, step, tail_first=False):
    """A queue's slots and, on the floor under them, the roped lane that marks where the queue stands."""
    cx, cy = head[0] + step[0] * (n - 1) / 2, head[1] + step[1] * (n - 1) / 2
    length = math.hypot(*step) * (n - 1) + LANE_WIDTH
    along_x = abs(step[0]) > abs(step[1])
    lane = Obj('lane_' + qid, 'lane_' + qid, None, cx, cy)
    lane.components.append(sprite_component('QueueLaneH' if along_x else 'QueueLaneV',
                                            length if along_x else LANE_WIDTH, LANE_WIDTH if along_x else length,
                                            'GameSceneBottom', 4, WHITE))
    zone.add(lane, slots(qid, n, head, step, tail_first))


# ---------------------------------------------------------------- the map


def ground():
    g = Obj('Ground')
    bg = Obj('Background', 'ground', None, 1.9, 0)
    bg.components.append(sprite_component('Ground', 41.3, 66.7, 'GameSceneBottom', 0, WHITE))
    g.add(bg)
    g.add(floor('floor_road', -18.75, 22.55, -32.35, -25, 'Road, car park', order=1))
    for oid, x0, x1, y0, y1 in START_FLOORS:
        text = '10000 InitZone' if oid == 'floor_10000' else ''
        g.add(floor(oid, x0, x1, y0, y1, text))
    rooms = Obj('floor_10000_rooms', 'floor_10000_rooms')
    rooms.add(*(floor(oid, x0, x1, y0, y1, '') for oid, x0, x1, y0, y1 in ROOM_FLOORS))
    g.add(rooms)
    for zid, member, x0, x1, y0, y1, _, _ in ZONES:
        g.add(floor('floor_%d' % zid, x0, x1, y0, y1, '%d %s' % (zid, member)))
    return g


def zone_10000():
    z = Obj('Zone10000', 'zone_10000')
    ticket = game_box('building_20000', 'building_20000', -5, -17.6, 9, 1.2, asset='BuildingTicket')
    for i, gx in enumerate((-8.75, -6.25, -3.75, -1.25)):
        ticket.add(game_box('gate_%d' % i, 'gate_%d' % i, gx, -17.6, 1, 1, tag='Gate'))
    z.add(ticket)
    z.add(game_box('building_20010', 'building_20010', -5, -9.6, 8, 0.8, asset='BuildingLease'))
    z.add(game_box('building_20020', 'building_20020', 3.95, -11.2, 4.7, 0.6,
                   asset='BuildingDressing'))
    z.add(skeleton_box('device_34000', 'device_34000', 2.8, -21, 'Mascot'))
    z.add(game_box('device_34001', 'device_34001', 4.6, -19.4, 0.6, 0.8, asset='MailBox'))
    eq = Obj('device_34003', 'device_34003', None, -5, -12.4)
    for i, (rx, ry) in enumerate(((-9.3, -11.6), (-9.3, -13.2), (-0.9, -11.6), (-0.9, -13.2))):
        eq.add(game_box('rack_%d' % i, 'rack_%d' % i, rx, ry, 0.8, 1.2, asset='LeaseSkiEQ'))
    z.add(eq)
    z.add(game_box('device_34110', 'device_34110', -1.2, -6.6, 0.8, 1, asset='VendingMachine1'))
    z.add(game_box('device_34111', 'device_34111', -2.2, -6.6, 0.8, 1, asset='VendingMachine2'))
    for i, gx in enumerate((-8.75, -6.25, -3.75, -1.25)):
        queue(z, 'queue_ticket_%d' % i, 8, (gx, -18.6), (0, -0.6), tail_first=True)
    for i, cx in enumerate((-7.5, -5, -2.5)):
        queue(z, 'queue_rental_%d' % i, 6, (cx, -11), (0, -0.6))
    for oid, x, y in (('wait_ul', -14, -18.4), ('wait_ur', -10, -18.4), ('wait_ll', -14, -23), ('wait_lr', -10, -23)):
        z.add(point(oid, x, y))
    for i, x in enumerate((-7.5, -5, -2.5)):
        z.add(game_box('lease_waiter_%d' % i, 'lease_waiter_%d' % i, x, -9, 0.6, 1,
                       asset='LeaseWaiter'))
    z.add(game_box('guest_num_card', 'guest_num_card', 3.9, -5.9, 1.2, 0.6, tag='GuestNumCard',
                   asset='GuestNumCard'))
    add_start_zone_parts(z)
    add_start_zone_devices(z)
    return z


def ref(oid, type_name=None):
    return {'ref': '#' + oid + (':' + type_name if type_name else '')}


def node_ref(name):
    return ref('node_' + name, 'PathFindingNode')


def zone_mgr(name, oid, type_name, finder, **fields):
    o = Obj(name, oid)
    o.components.append(dict({'type': type_name, 'pathFindingMgr': ref(finder, 'PathFindingMgr')}, **fields))
    return o


def add_start_zone_parts(z):
    """The managers of the start zone and the parts they drive, added onto the objects above by their ids."""
    by_id = {c.oid: c for c in z.children}
    ticket = by_id['building_20000']
    for i, gate in enumerate(ticket.children):
        # In front of the ticket house they stand in.
        gate.components[1]['fixY'] = -0.7
        gate.components.append({'type': 'TicketZoneGateMachine', 'gateMachine': ref(gate.oid), 'serialNum': i + 1})
    waiting = Obj('WaitingArea', 'waiting_area')
    waiting.components.append({'type': 'GuestWaitingBuffer',
                               'bufferPointTs': [ref(c) for c in ('wait_ul', 'wait_ur', 'wait_ll', 'wait_lr')]})
    z.add(waiting)
    z.add(zone_mgr('TicketZone', 'zonemgr_ticket', 'TicketZoneMgr', 'pf_ticket',
                   gateMachines=[ref('gate_%d' % i, 'TicketZoneGateMachine') for i in range(4)],
                   queueGameObjList=[ref('queue_ticket_%d' % i) for i in range(4)],
                   enterQueueTailPointList=[node_ref('E%d' % i) for i in range(4)],
                   queueEnterLeaseOfficeList=[node_ref('G%d' % i) for i in range(4)],
                   guestTipsPoint=node_ref('TP'), guestWaitingBuffer=ref('waiting_area', 'GuestWaitingBuffer')))
    for i in range(3):
        waiter = by_id['lease_waiter_%d' % i]
        waiter.components = [{'type': 'SkeletonAnimation',
                              'skeletonDataAsset': {'asset': 'Skeleton/LeaseWaiter.json'},
                              'animationName': 'stand', 'loop': True, 'sortingLayerName': 'Game', 'sortingOrder': 0},
                             {'type': 'SortingOrderFixer', 'fixY': -0.5}]
    lease = by_id['building_20010']
    lease.components.append({'type': 'LeaseZoneFrontDesk', 'frontDesk': ref('building_20010', 'SpriteRenderer')})
    z.add(zone_mgr('LeaseZone', 'zonemgr_lease', 'LeaseZoneMgr', 'pf_lease',
                   queuePathFindingNodeContainerList=[ref('queue_rental_%d' % i) for i in range(3)],
                   waiterSkeAnimList=[ref('lease_waiter_%d' % i, 'SkeletonAnimation') for i in range(3)],
                   counter=ref('building_20010', 'SpriteRenderer')))
    by_id['building_20020'].components.append({'type': 'LockerRoom'})
    z.add(zone_mgr('DressingEnterZone', 'zonemgr_dress_enter', 'DressingEnterZoneMgr', 'pf_dress_enter',
                   nodeInfrontOfDoor=node_ref('DEw'), dressingNodes=[node_ref('DEd')],
                   nodeInFrontOfSkiZoneDoor=node_ref('DEi'), nodeBehindSkinZoneDoor=node_ref('DEe')))
    leave = zone_mgr('DressingLeaveZone', 'zonemgr_dress_leave', 'DressingLeaveZoneMgr', 'pf_dress_leave',
                     dressingNodes=[node_ref('DLd')], nodeInFrontOfSkiZoneDoor=node_ref('DLe'),
                     leavingDressingRoomNode=node_ref('DLw'))
    display = Obj('GuestNumDisplay', 'guest_num_display', None, 3.9, -5.9)
    display.components.append(text_component('0/10', 36, 'Game', 0))
    display.components[-1]['sortingOrder'] = 6000
    display.components.append({'type': 'GuestNumInParkDisplay', 'text': ref('guest_num_display', 'TextMesh')})
    leave.add(display)
    z.add(leave)
    z.add(zone_mgr('LeavePark', 'zonemgr_leave_park', 'LeaveParkMgr', 'pf_exit', leavePathNode=node_ref('X')))


def belt(index, bottom, top):
    mx, my = (bottom[0] + top[0]) / 2, (bottom[1] + top[1]) / 2
    angle = math.degrees(math.atan2(top[1] - bottom[1], top[0] - bottom[0]))
    length = math.hypot(top[0] - bottom[0], top[1] - bottom[1])
    b = Obj('device_34120_%d' % index, 'device_34120_%d' % index, None, mx, my, angle)
    b.components.append(sprite_component('DeviceBelt1', length, 0.5, 'Game', 0, WHITE))
    b.components.append({'type': 'SortingOrderFixer', 'fixY': -0.25})
    b.components.append({'type': 'SkiLowZoneBelt', 'beltTopPoint': node_ref('BeltT%d' % index),
                         'beltBottomPoint': node_ref('BeltB%d' % index),
                         'beltSprite': ref(b.oid, 'SpriteRenderer'),
                         'itemList': [ref('belt%d_place_%d' % (index, p), 'SkiLowZoneBeltItem') for p in range(5)],
                         'beltId': index + 1, 'house': ref('building_20030', 'SkiLowHouse')})
    for p in range(5):
        t = p / 4
        place = point('belt%d_place_%d' % (index, p), bottom[0] + (top[0] - bottom[0]) * t,
                      bottom[1] + (top[1] - bottom[1]) * t)
        place.components = [sprite_component('BeltPlace', 0.7, 0.4, 'Game', 0, WHITE),
                            {'type': 'SkiLowZoneBeltItem'}]
        b.add(place)
    return b


def picture(name, x, y, asset, w, h, folder='Texture/Park/'):
    """A plain picture on "Game" (ordered by the object it belongs to)."""
    o = Obj(name, name, None, x, y)
    o.components.append(sprite_component(asset, w, h, 'Game', 0, WHITE))
    o.components[0]['sprite']['asset'] = folder + asset + '.png'
    return o


def two_part_house(house, type_name, store_y=None, extra=(), store_x=0.0, **fields):
    """A house drawn as its front and, over it, its phase's roof picture; its class drives both. Its stored-coin
    bubble stands store_y above its centre and store_x beside it."""
    size = house.components[0]['size']
    roof = picture(house.oid + '_roof', house.x, house.y + size['y'] / 2, house.oid + '_1_top',
                   size['x'] + 0.2, 0.7, 'Texture/ParkObjTexInScene/InDoor/')
    house.add(roof, *extra)
    if store_y is not None:
        bid = house.oid.split('_')[1]
        house.add(PrefabObj('Gizmos/StoreCoinBubble.prefab', 'store_' + bid, 'store_' + bid, house.x + store_x,
                            house.y + store_y))
    house.components.append(dict({'type': type_name, 'houseTop': ref(roof.oid, 'SpriteRenderer'),
                                  'houseBottom': ref(house.oid, 'SpriteRenderer')}, **fields))
    return house


def zone_10001():
    z = Obj('Zone10001', 'zone_10001')
    house = game_box('building_20030', 'building_20030', 16.8, -14.4, 2.4, 1.8, tag='SkiLowHouse',
                     asset='BuildingSkiLowBelt')
    label = Obj('building_20030_label', 'building_20030_label', None, house.x, house.y - 0.2)
    label.components.append(text_component('0/0', 40, 'Game', 15301, (0.15, 0.15, 0.2)))
    z.add(two_part_house(house, 'SkiLowHouse', 1.9, [label], text=ref(label.oid, 'TextMesh')))
    z.add(belt(0, (12.6, -12.6), (19.8, -5.6)))
    z.add(belt(1, (13.8, -13.8), (21, -6.8)))
    queue(z, 'queue_belt_0', 8, (12, -12.6), (-0.55, 0))
    queue(z, 'queue_belt_1', 8, (13.2, -13.8), (-0.55, 0))
    return z


def cable_loop():
    rise = [(19.6, 2.4), (19, 8), (17.8, 14), (16.6, 19.6), (15.4, 22.4)]
    fall = [(15.4, 22.4), (17.4, 19.6), (18.6, 14), (19.8, 8), (19.6, 2.4)]
    loop = rise + fall[1:]
    seg = [math.dist(loop[i], loop[i + 1]) for i in range(len(loop) - 1)]
    total = sum(seg)

    def at(s):
        """The seat s along the loop: its place, whether it rises and the index of the point it heads for."""
        for i, d in enumerate(seg):
            if s <= d or i == len(seg) - 1:
                t = min(s / d, 1)
                rising = i < len(rise) - 1
                return (loop[i][0] + (loop[i + 1][0] - loop[i][0]) * t, loop[i][1] + (loop[i + 1][1] - loop[i][1]) * t,
                        rising, i + 1 if rising else i - len(rise) + 2)
            s -= d
    order = [0, 6, 3, 9, 1, 7, 4, 10, 2, 8, 5, 11]
    return rise, fall, [at(total * p / 12) for p in order]


def zone_10002():
    z = Obj('Zone10002', 'zone_10002')
    house = game_box('building_20040', 'building_20040', 21, 4.4, 2.4, 1.8, tag='SkiHighHouse',
                     asset='BuildingSkiHigh')
    # The house stands at the park's right edge: its bubble goes to its left, out of the lane of the main page's
    # right-hand buttons when the view is pushed against that edge.
    z.add(two_part_house(house, 'SkiHighHouse', 1.9, store_x=-1.9, waiterBoy=ref('cable_waiter_0'),
                         waiterGirl=ref('cable_waiter_1')))
    rise, fall, seats = cable_loop()
    car = game_box('device_34130', 'device_34130', 19.6, 2.4, 1.6, 1.2, asset='DeviceCableCar')
    car.components.append({'type': 'SkiHighZoneCableCar',
                           'risePathPoint': [ref('rise_%d' % i) for i in range(len(rise))],
                           'fallPathPoint': [ref('fall_%d' % i) for i in range(len(fall))],
                           'seatList': [ref('seat_%d' % i, 'SkiHighCableCarSeat') for i in range(len(seats))]})
    z.add(car)
    z.add(game_box('cable_top', 'cable_top', 15.4, 22.4, 1.6, 1.2, asset='CableCarTop'))
    for i, (x, y) in enumerate(rise):
        z.add(point('rise_%d' % i, x, y))
    for i, (x, y) in enumerate(fall):
        z.add(point('fall_%d' % i, x, y))
    for i, (x, y, rising, next_point) in enumerate(seats):
        seat = game_box('seat_%d' % i, 'seat_%d' % i, x, y, 0.5, 0.5, asset='CableSeat')
        seat.components.append({'type': 'SkiHighCableCarSeat', 'isSeatRising': rising,
                                'curPathPointIndex': next_point})
        z.add(seat)
    queue(z, 'queue_cablecar', 10, (18.8, 1.8), (-0.5, 0))
    z.add(point('cable_queue_point', 13.9, 1.8))
    for i, x in enumerate((20.9, 21.9)):
        z.add(game_box('cable_waiter_%d' % i, 'cable_waiter_%d' % i, x, 2.4, 0.6, 1,
                       asset='CableWaiter'))
    z.add(point('ski_high_enter_1', 14, 21.6))
    z.add(point('ski_high_enter_2', 12, 20.9))
    return z


FOOD_TABLES = [(-17, -0.4), (-14.2, -0.4), (-11.4, -0.4), (-17, -3.6), (-14.2, -3.6), (-11.4, -3.6)]


def zone_10003():
    z = Obj('Zone10003', 'zone_10003')
    for i, (member, x) in enumerate((('WestFoodShop', -17.2), ('ChineseFoodShop', -15.1), ('DrinkShop', -13),
                                     ('DessertsShop', -10.9))):
        z.add(game_box('device_%d' % (34080 + i), 'device_%d' % (34080 + i), x, 2.9, 1.8, 1.2,
                       asset=member))
    for t, (tx, ty) in enumerate(FOOD_TABLES):
        tid = 34020 + t
        table = game_box('device_%d' % tid, 'device_%d' % tid, tx, ty, 1.2, 0.8,
                         asset='FoodTable%d' % (t + 1))
        for c, (dx, dy) in enumerate(((-0.7, 0.2), (0.7, 0.2), (-0.7, -0.4), (0.7, -0.4))):
            table.add(game_box('chair_%d_%d' % (tid % 100, c), 'chair_%d_%d' % (tid % 100, c), tx + dx, ty + dy,
                               0.4, 0.4, asset='Chair'))
        z.add(table)
    z.add(game_box('device_34026', 'device_34026', -14.2, -6.6, 2.6, 0.8, asset='BarTable'))
    add_food_parts(z)
    return z


def zone_10004():
    z = Obj('Zone10004', 'zone_10004')
    hall = Obj('device_34090', 'device_34090', None, -8.6, -1.8)
    hall.add(picture('arcade_chair', -8.6, -1.8, 'ArcadeChair', 1, 0.6))
    hall.components.append({'type': 'PlayZoneDevice',
                            'playZoneMachines': [ref('device_%d' % (34091 + i), 'PlayZoneMachineUnit')
                                                 for i in range(4)],
                            'chair': ref('arcade_chair')})
    z.add(hall)
    for i, x in enumerate((-8.4, -7, -5.6, -4.2)):
        mid = 34091 + i
        m = game_box('device_%d' % mid, 'device_%d' % mid, x, 3, 1, 1.2, asset='PlayZoneGameMachine%d' % (i + 1))
        m.add(point('guest_play_point_%d' % (i + 1), x, 2.1), point('stand_%d' % mid, x, 2.1))
        m.components.append({'type': 'PlayZoneMachineUnit', 'machineType': i + 1,
                             'playPosPoint': node_ref('M%d' % (i + 1)), 'guestPlayPoint': ref('stand_%d' % mid),
                             'fixGuestPlayPosition': {'x': 0, 'y': 0, 'z': 0},
                             'spriteRenderer': ref(m.oid, 'SpriteRenderer')})
        m.components.append({'type': 'PlayZoneDeviceSingle', 'machine': ref(m.oid, 'PlayZoneMachineUnit'),
                             'machineParkObjId': mid})
        z.add(m)
    return z


SHELVES = [(-1.6, 0.9), (0.2, 0.9), (-1.6, 3.1), (0.2, 3.1), (2, 0.9), (2, 3.1), (3.8, 3.1), (3.8, 0.9)]


def zone_10005():
    z = Obj('Zone10005', 'zone_10005')
    shop = Obj('device_34100', 'device_34100', None, 1.1, 2)
    for i, (x, y) in enumerate(SHELVES):
        shop.add(game_box('shelf_%d' % i, 'shelf_%d' % i, x, y, 1.2, 0.8, asset='ShopShelf'))
    shop.add(game_box('cashier', 'cashier', 3.5, -1.2, 1, 0.6, asset='Cashier'))
    shop.add(game_box('shop_waiter', 'shop_waiter', 3.5, -0.6, 0.6, 1, asset='ShopWaiter'))
    z.add(shop)
    add_shop_parts(z)
    return z


SCULPTURE_BASES = [(8.9, 4.6), (10.7, 4.9), (12.4, 4.6), (10.3, 2.5), (12.2, 2.3)]


def zone_10006():
    z = Obj('Zone10006', 'zone_10006')
    house = game_box('building_20050', 'building_20050', 8, 1.9, 1.2, 1.2, asset='BuildingSnowSculpture')
    waiter_girl = picture('sculpture_waiter', 8.3, 1.7, 'CableWaiter', 0.4, 0.7)
    z.add(two_part_house(house, 'SnowSculptureControlRoom', 1.4, [waiter_girl], waiterGirl=ref(waiter_girl.oid)))
    for i, (x, y) in enumerate(SCULPTURE_BASES):
        bid = 34140 + i
        base = game_box('device_%d' % bid, 'device_%d' % bid, x, y, 0.8, 0.8, asset='SnowSculptureBase%d' % (i + 1))
        base.components.append(box_collider(0.8, 1.2, 0, 0.3))
        base.components.append({'type': 'SnowSculptureBaseDevice', 'snowSculptureBaseId': bid,
                                'snowSculptureWatchPoints': [node_ref('W%d_%d' % (bid % 100, k)) for k in range(5)],
                                'snowSculptureObj': ref('sculpture_%d' % bid)})
        base.add(picture('sculpture_%d' % bid, x, y + 0.16, 'add', 0.6, 0.6, 'Texture/ParkObjTexInScene/InDoor/'))
        z.add(base)
    queue(z, 'queue_sculpture', 6, (7.1, 2.2), (0, 0.55))
    z.add(point('sculpture_queue_point', 7, 5.6))
    return z


def zone_10007():
    z = Obj('Zone10007', 'zone_10007')
    house = game_box('building_20060', 'building_20060', -7.2, 14.6, 2.4, 1.8, asset='BuildingWaiterRestRoom')
    waiter_boy = picture('rest_waiter', -6.5, 14.3, 'CableWaiter', 0.4, 0.7)
    z.add(two_part_house(house, 'WaiterRestRoom', None, [waiter_boy], waiterBoy=ref(waiter_boy.oid)))
    tubes = Obj('device_34150', 'device_34150', None, 0, 14.9)
    tubes.components = [{'type': 'SortingOrderFixer', 'fixY': -0.5},
                        {'type': 'SkiRingDevice', '_skiRingList': [ref('tube_%d' % i, 'SkiRing') for i in (1, 2, 3)],
                         'lockedSkiRing': ref('locked_tubes')}]
    tubes.add(picture('locked_tubes', 0, 14.9, 'SkiRing', 3.6, 1))
    z.add(tubes)
    for name, kind, x, y, w, h in (('device_34160', 'SlideDevice', -4.8, 11.2, 1.2, 1.6),
                                   ('device_34170', 'SwingDevice', -4.8, 9, 1.2, 1.2)):
        ride = game_box(name, name, x, y, w, h, asset='Slide' if kind == 'SlideDevice' else 'Swing')
        ride.components.append({'type': kind})
        z.add(ride)
    for i, (x, y) in enumerate(((-8.2, 10.2), (-6.8, 10.2), (-8.2, 8.6), (-6.8, 8.6))):
        z.add(rocking_horse(34180 + i, x, y))
    queue(z, 'queue_kiddie', 6, (-3.8, 7), (0.55, 0))
    queue(z, 'queue_tube', 6, (2.4, 11.2), (0, -0.6))
    for oid, x, y in (('play_snow_enter', 1.6, 6.8), ('kiddie_queue_point', -0.5, 7), ('kiddie_in', -5, 7.8),
                      ('kiddie_out', -9, 7), ('tube_queue_point', 2.4, 7.4), ('tube_in', 1.6, 13),
                      ('tube_out', -1.6, 9.2)):
        z.add(point(oid, x, y))
    for i, (x, y) in enumerate(TUBE_STARTS, 1):
        z.add(point('tube_start_%d' % i, x, y), snow_tube(i, x, y))
    return z


TUBE_STARTS = [(-1.48, 14.6), (-0.07, 14.82), (1.41, 15.26)]


def snow_tube(i, x, y):
    tube = Obj('tube_%d' % i, 'tube_%d' % i, None, x, y)
    tube.components = [sprite_component('Tube', 0.8, 0.8, 'Game', 0, WHITE),
                       {'type': 'Animator', 'states': [{'name': 'ski_ring%d' % k, 'clip': {'asset': 'Clip/ski_ring%d.json' % k}}
                                                       for k in (1, 2, 3)], 'speed': 1},
                       {'type': 'SkiAniMgr', 'animator': ref(tube.oid, 'Animator')},
                       {'type': 'SkiRing', 'skiRingId': i, 'startSkiPosition': ref('tube_start_%d' % i),
                        'skiAniMgr': ref(tube.oid, 'SkiAniMgr'), 'spriteRenderer': ref(tube.oid, 'SpriteRenderer')}]
    return tube


def rocking_horse(did, x, y):
    """A rocking horse: its stand and its rider's seat, two skeletons that rock together."""
    horse = Obj('device_%d' % did, 'device_%d' % did, None, x, y)
    horse.components = [{'type': 'SortingOrderFixer', 'fixY': -0.4},
                        {'type': 'RockingHorseDevice', 'rockingHorseDeviceId': did,
                         'skeletonBottom': ref('horse_bottom_%d' % did, 'SkeletonAnimation'),
                         'skeletonTop': ref('horse_top_%d' % did, 'SkeletonAnimation')}]
    for part, dy in (('Bottom', 0), ('Top', 0.25)):
        piece = skeleton_box('horse_%s_%d' % (part.lower(), did), 'horse_%s_%d' % (part.lower(), did), x, y + dy,
                             'RockingHorse' + part)
        piece.components[0]['animationName'] = 'stop'
        horse.add(piece)
    return horse


def zone_10100():
    z = Obj('Zone10100', 'zone_10100')
    # The gathering sites and the warehouse (their pictures, tap areas and classes) are the materials feature's
    # templates, placed here.
    z.add(PrefabObj('Orders/GlacierForestSite.prefab', 'site_GlacierForest', 'site_GlacierForest', -13.5, 26,
                    tag='GlacierForest'))
    z.add(PrefabObj('Orders/PolarIceFishingSite.prefab', 'site_PolarIceFishing', 'site_PolarIceFishing', -13, 18.8))
    z.add(PrefabObj('Orders/SnowMountainMineSite.prefab', 'site_SnowMountainMine', 'site_SnowMountainMine', 3.5,
                    27.6, tag='SnowMountainMine'))
    z.add(PrefabObj('Orders/Warehouse.prefab', 'warehouse', 'warehouse', -5.5, 21.6, tag='WareHouse'))
    return z


def areas():
    order = floor('area_order', -17.5, -12.5, -15.5, -10, 'Order office', name='OrderOffice')
    # The office building (its pictures, doors, tap area, class and the courier's start point
    # `order_courier_point` at (-14.2, -14.6)) is the orders feature's template.
    order.add(PrefabObj('Orders/OrderOffice.prefab', 'building_20100', 'building_20100', -15, -12.8,
                        tag='OrderSystemZone'))
    bid = floor('area_bidding', 6.5, 14.5, -24.5, -17, 'Bidding', name='Bidding')
    merchant = skeleton_box('bid_merchant', 'bid_merchant', 9, -20.6, 'BiddingMan')
    merchant.components[0]['animationName'] = 'stand'
    merchant.components.append({'type': 'SortingOrderFixer', 'fixY': 0})  # stands on his feet
    bid.add(merchant)
    bid.add(game_box('bid_shop', 'bid_shop', 11.8, -19.2, 2, 1.6, asset='BiddingShop'))
    countdown = Obj('bid_countdown', 'bid_countdown', None, 11.8, -17.4)
    countdown.components.append(text_component('', 32, 'GameSceneTop', 0))
    bid.add(countdown)
    bid.add(game_box('bid_sign', 'bid_sign', 7.4, -22, 0.6, 1, asset='BiddingSign'))
    bid.add(game_box('bid_people', 'bid_people', 10.2, -22.4, 1.6, 1, asset='BiddingPeople'))
    bid.add(point('bid_bubble', 9, -19.4))
    return [order, bid]


def scenery():
    s = Obj('Scenery', 'scenery')
    for i, (x, y) in enumerate(((8, 20.9), (10.5, 20.4), (13, 19.4))):
        s.add(skeleton_box('flag_%d' % i, 'flag_%d' % i, x, y, 'Flag', tag='Flag'))
    for i, (x, y) in enumerate(((-17.5, 6), (-16, 11), (-12, 15), (20.5, -15.5), (-17.8, -20), (15.5, 26))):
        s.add(game_box('tree1_%d' % i, 'tree1_%d' % i, x, y, 1, 1.6, tag='Tree1', asset='Tree1'))
    for i, (x, y) in enumerate(((-17, 15.5), (-14.5, 8.5), (19.5, 28), (21.5, 18), (-17.5, -27.5), (16.5, -22.5))):
        s.add(game_box('tree2_%d' % i, 'tree2_%d' % i, x, y, 1.4, 2.6, tag='Tree2', asset='Tree2'))
    for i, (x, y) in enumerate(((-10.2, -17.6), (5.2, -17.2), (-15.5, -25.4))):
        s.add(game_box('lamp_%d' % i, 'lamp_%d' % i, x, y, 0.4, 2.4, tag='Lamp', asset='Lamp'))
    s.add(game_box('exit_gate', 'exit_gate', 0.8, -17.6, 1, 1.2, tag='Gate', asset='ExitGate'))
    return s


def path_graph():
    g = Obj('PathGraph', 'pathGraph')
    for name, tag, is_exit, x, y, links in NODES:
        n = Obj('node_' + name, 'node_' + name, tag, x, y)
        size = 0.45 if is_exit else 0.3
        n.components.append(sprite_component('PathNode', size, size, 'GameSceneTop1', 0, (1, 1, 1), 0))
        n.components.append({'type': 'PathFindingNode',
                             'connectNode': [{'ref': '#node_' + l} for l in links.split()],
                             'nodeId': -1, 'isZoneOutNode': is_exit})
        g.add(n)
    return g


def path_finders():
    p = Obj('PathFinders', 'pathFinders')
    for oid, start in PATH_FINDERS:
        o = Obj(oid, oid)
        o.components.append({'type': 'PathFindingMgr', 'startNode': {'ref': '#node_' + start}})
        p.add(o)
    return p


# ---------------------------------------------------------------- mascot, food court, shop, vending, mailbox, birds


class PrefabObj(Obj):
    """A nested template placed like an object."""

    def __init__(self, prefab, name, oid, x, y, tag=None):
        super().__init__(name, oid, tag, x, y)
        self.prefab = prefab

    def json(self, px=0.0, py=0.0, prot=0.0):
        out = {'prefab': self.prefab, 'name': self.name, 'id': self.oid}
        if self.tag:
            out['tag'] = self.tag
        out['transform'] = {'position': {'x': num(self.x - px), 'y': num(self.y - py), 'z': 0}}
        return out


def coin_bubble(owner, x, y):
    return PrefabObj('Gizmos/StoreCoinBubble.prefab', 'bubble_%s' % owner, 'bubble_%s' % owner, x, y)


def box_collider(w, h, ox=0.0, oy=0.0):
    return {'type': 'BoxCollider2D', 'offset': {'x': num(ox), 'y': num(oy)}, 'size': {'x': num(w), 'y': num(h)}}


def waiter(oid, x, y, type_name):
    o = Obj(oid, oid, None, x, y)
    o.components = [{'type': 'SkeletonAnimation', 'skeletonDataAsset': {'asset': 'Skeleton/LeaseWaiter.json'},
                     'animationName': 'stand', 'loop': True, 'sortingLayerName': 'Game', 'sortingOrder': 0},
                    {'type': 'SortingOrderFixer', 'fixY': -0.5}, {'type': type_name}]
    return o


def add_mascot_parts(mascot):
    mascot.components.append(box_collider(1.0, 1.5, 0, 0.7))
    icon = Obj('mascot_icon', 'mascot_icon', None, mascot.x - 0.55, mascot.y + 1.75)
    icon.components.append(sprite_component('MascotTimeIcon', 0.35, 0.35, 'GameSceneTop', 0, (0.95, 0.8, 0.3)))
    time = Obj('mascot_time', 'mascot_time', None, mascot.x + 0.15, mascot.y + 1.75)
    time.components.append(text_component('00:00', 30, 'GameSceneTop', 0))
    count = Obj('mascot_num', 'mascot_num', None, mascot.x, mascot.y + 2.2)
    count.components.append(text_component('10/10', 34, 'GameSceneTop', 0))
    mascot.add(icon, time, count)
    mascot.components.append({'type': 'DeviceMascot', 'skeAnim': ref('device_34000', 'SkeletonAnimation'),
                              'remainTimeIcon': ref('mascot_icon', 'SpriteRenderer'),
                              'guestNumText': ref('mascot_num', 'TextMesh'),
                              'recoverTimeText': ref('mascot_time', 'TextMesh')})


def add_mailbox_parts(box):
    box.components.append(box_collider(0.8, 1.0))
    tips = Obj('mailbox_tips', 'mailbox_tips', None, box.x, box.y + 1.1)
    tips.components.append(sprite_component('PraiseBubble', 0.7, 0.8, 'GameSceneTop', 0, (1, 1, 1), 0.9))
    fill = Obj('mailbox_fill', 'mailbox_fill', None, box.x, box.y + 1.1)
    fill.components.append(sprite_component('PraiseFill', 0.5, 0.6, 'GameSceneTop', 1, (0.95, 0.45, 0.5)))
    tips.add(fill)
    box.add(tips)
    box.components.append({'type': 'DeviceMailBox', 'boxCollider': ref('device_34001', 'BoxCollider2D'),
                           'tipsContainer': ref('mailbox_tips'), 'progressBarImg': ref('mailbox_fill', 'SpriteRenderer'),
                           'mailBoxSprite': ref('device_34001', 'SpriteRenderer')})


def add_start_zone_devices(z):
    """The mascot, the mailbox, the equipment display and the vending machines of the start zone."""
    by_id = {c.oid: c for c in z.children}
    add_mascot_parts(by_id['device_34000'])
    add_mailbox_parts(by_id['device_34001'])
    by_id['device_34003'].components.append(
        {'type': 'DeviceSkiEq', 'skiEqs': [ref('rack_%d' % i, 'SpriteRenderer') for i in range(4)]})
    for i, mid in enumerate((34110, 34111)):
        machine = by_id['device_%d' % mid]
        machine.add(coin_bubble(mid, machine.x, machine.y + 1.1))
        machine.components.append({'type': 'VendingMachine', 'machineDeviceId': mid, 'interactPoint': node_ref('V%d' % i),
                                   'deviceStoreCoinPropertyHandler': ref('bubble_%d' % mid,
                                                                         'DeviceStoreCoinPropertyHandler'),
                                   'machineSprite': ref('device_%d' % mid, 'SpriteRenderer')})
    vending = Obj('VendingMachines', 'vending_machines')
    vending.components.append({'type': 'VendingMachineMgr', 'go1': ref('device_34110'), 'go2': ref('device_34111')})
    z.add(vending)


# Shop ids in list order, their kinds (west food 1, drink 2, Chinese food 3, desserts 4).
FOOD_SHOPS = [(34080, 1), (34081, 3), (34082, 2), (34083, 4)]


def add_food_parts(z):
    by_id = {c.oid: c for c in z.children}
    for i, (sid, kind) in enumerate(FOOD_SHOPS):
        shop = by_id['device_%d' % sid]
        bottom = Obj('shop_bottom_%d' % sid, 'shop_bottom_%d' % sid, None, shop.x, shop.y - 0.75)
        bottom.components.append(sprite_component('FoodShopBottom', 1.8, 0.3, 'Game', 0, WHITE))
        bottom.components.append({'type': 'SortingOrderFixer', 'fixY': -0.15})
        shop.add(bottom, waiter('waiter_%d' % sid, shop.x + 0.5, shop.y - 0.2, 'FootZoneWaiter'),
                 coin_bubble(sid, shop.x, shop.y + 1.2))
        shop.components.append({'type': 'FoodZoneShop', 'handlePosNode': node_ref('FS%d' % i), 'foodType': kind,
                                'shopDeviceId': sid, 'spriteRendererOn': ref('device_%d' % sid, 'SpriteRenderer'),
                                'spriteRendererBottom': ref('shop_bottom_%d' % sid, 'SpriteRenderer'),
                                'storeCoinHandler': ref('bubble_%d' % sid, 'DeviceStoreCoinPropertyHandler'),
                                'footZoneWaiter': ref('waiter_%d' % sid, 'FootZoneWaiter')})
    for t in range(6):
        tid = 34020 + t
        table = by_id['device_%d' % tid]
        shadow = Obj('table_shadow_%d' % tid, 'table_shadow_%d' % tid, None, table.x, table.y - 0.45)
        shadow.components.append(sprite_component('TableShadow', 1.3, 0.25, 'GameSceneBottom', 5, (0.4, 0.4, 0.5), 0.5))
        table.add(shadow)
        table.components.append({'type': 'FoodZoneTable',
                                 'chairGameObj': [ref('chair_%d_%d' % (tid % 100, c)) for c in range(4)],
                                 'chairPosPoints': [node_ref('T%d_%d' % (tid % 100, c)) for c in range(4)],
                                 'tableDeviceId': tid, 'tableSpriteRenderer': ref('device_%d' % tid, 'SpriteRenderer'),
                                 'tableShadowSpriteRenderer': ref('table_shadow_%d' % tid, 'SpriteRenderer')})
    by_id['device_34026'].components.append({'type': 'FoodZoneBarTable',
                                             'handlePosPoint': [node_ref('BS%d' % k) for k in range(10)],
                                             'barTableSpriteRenderer': ref('device_34026', 'SpriteRenderer')})


def food_zone_mgr():
    return zone_mgr('FoodZone', 'zonemgr_food', 'FoodZoneMgr', 'pf_food', zoneId=10003,
                    ZoneSceneObjContainer=ref('zone_10003'),
                    foodShops=[ref('device_%d' % sid, 'FoodZoneShop') for sid, _ in FOOD_SHOPS],
                    tables=[ref('device_%d' % (34020 + t), 'FoodZoneTable') for t in range(6)],
                    barTable=ref('device_34026', 'FoodZoneBarTable'))


# Browse spots per unit: (ready node, handling node) on the left, then on the right.
SHELF_SPOTS = [('l0', 'l1'), ('l2', 'l3'), ('u0', 'u1'), ('u2', 'u3'), ('l4', 'l5'), ('u4', 'u5'), ('u6', 'u7'),
               ('l6', 'l7')]


def add_shop_parts(z):
    shop = z.children[0]
    by_id = {c.oid: c for c in shop.children}
    for i, spots in enumerate(SHELF_SPOTS):
        unit = by_id['shelf_%d' % i]
        unit.components.append({'type': 'ShoppingShelvesUnit', 'sprite': ref('shelf_%d' % i, 'SpriteRenderer'),
                                'NodeDatas': [{'readyToHandlePosNode': node_ref('R' + s),
                                               'handlingPosNode': node_ref('H' + s)} for s in spots]})
    for i in range(5):
        back = Obj('shop_back_%d' % i, 'shop_back_%d' % i, None, -2 + i * 1.5, 3.75)
        back.components.append(sprite_component('ShopBackImg', 1.4, 0.5, 'GameSceneBottom', 6, WHITE))
        shop.add(back)
    by_id['cashier'].components.append({'type': 'ShoppingCashier',
                                        'handlePosPoints': [node_ref('CO0'), node_ref('CO1')],
                                        'shoppingWaiter': ref('shop_waiter', 'ShoppingWaiter')})
    idx = shop.children.index(by_id['shop_waiter'])
    shop.children[idx] = waiter('shop_waiter', by_id['shop_waiter'].x, by_id['shop_waiter'].y, 'ShoppingWaiter')
    shop.components.append({'type': 'ShoppingShelvesDevice',
                            'shelvesList': [ref('shelf_%d' % i, 'ShoppingShelvesUnit') for i in range(8)],
                            'backImgs': [ref('shop_back_%d' % i) for i in range(5)],
                            'cashier': ref('cashier', 'ShoppingCashier')})


def shop_zone_mgr():
    return zone_mgr('ShoppingZone', 'zonemgr_shop', 'ShoppingZoneMgr', 'pf_shop', zoneId=10005,
                    ZoneSceneObjContainer=ref('zone_10005'),
                    shelves=[ref('shelf_%d' % i, 'ShoppingShelvesUnit') for i in range(8)],
                    cashier=ref('cashier', 'ShoppingCashier'), enterPoint=node_ref('SE'), leavePoint=node_ref('SL'),
                    shoppingShelvesDeviceMgr=ref('device_34100', 'ShoppingShelvesDevice'))


def birds_and_snow():
    o = Obj('BirdAndSnow', 'bird_and_snow')
    o.components.append({'type': 'BirdAndSnowMgr'})
    return o


def park_map():
    root = Obj('Park', 'park')
    zones = Obj('Zones', 'zones')
    zones.add(zone_10000(), zone_10001(), zone_10002(), zone_10003(), zone_10004(), zone_10005(), zone_10006(),
              zone_10007(), zone_10100(), *areas(), food_zone_mgr(), shop_zone_mgr())
    root.add(ground(), zones, scenery(), birds_and_snow(), path_graph(), path_finders())
    return root.json()


# ---------------------------------------------------------------- side templates


def cover(zid, member, x0, x1, y0, y1):
    w, h = x1 - x0, y1 - y0
    c = Obj('NotUnlock' + member, None, None, (x0 + x1) / 2, (y0 + y1) / 2)
    c.components.append(sprite_component('NotUnlock' + member, w, h, 'Game', 0, WHITE))
    c.components.append({'type': 'SortingOrderFixer', 'fixY': num(-h / 2)})
    # The barrier along the cover's front edge, which falls when the zone is built.
    rail = Obj('Guardrail', None, None, c.x, c.y - h / 2 + 0.4)
    rail.components.append({'type': 'SkeletonAnimation', 'skeletonDataAsset': {'asset': 'Skeleton/Guardrail.json'},
                            'animationName': '', 'loop': False, 'sortingLayerName': 'Game', 'sortingOrder': 0})
    rail.components.append({'type': 'GuardrailEffect', 'meshs': [{'ref': 'Guardrail:SkeletonAnimation'}]})
    c.add(rail)
    out = c.json()
    out['transform']['position'] = {'x': num(c.x), 'y': num(c.y), 'z': 0}
    return out


def click_handler():
    return {'name': 'SceneObjClickHandler',
            'transform': {'position': {'x': 0, 'y': 0, 'z': 0}},
            'components': [{'type': 'BoxCollider2D', 'offset': {'x': 0, 'y': 0}, 'size': {'x': 1, 'y': 1}},
                           {'type': 'SceneObjClickListener'}]}


def rekey_clip(path, end):
    with open(path) as f:
        clip = json.load(f)
    keys = next(c for c in clip['curves'] if c['property'] == 'position')['keys']
    start = keys[0]['value']
    keys[-1]['value'] = [num(end[0]), num(end[1]), 0]
    if len(keys) == 3:
        keys[1]['value'] = [num((start[0] + end[0]) / 2), num((start[1] + end[1]) / 2), 0]
    return clip


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w') as f:
        json.dump(data, f, indent=2, ensure_ascii=False)
        f.write('\n')


def main():
    write(os.path.join(ASSETS, 'Park', 'ParkMap.prefab'), park_map())
    for zid, member, x0, x1, y0, y1, _, has_cover in ZONES:
        if has_cover:
            write(os.path.join(ASSETS, 'NotUnlockZone', 'NotUnlock%s.prefab' % member), cover(zid, member, x0, x1, y0, y1))
    write(os.path.join(ASSETS, 'Gizmos', 'SceneObjClickHandler.prefab'), click_handler())
    for name, end in RUN_ENDS.items():
        path = os.path.join(ASSETS, 'Clip', name + '.json')
        write(path, rekey_clip(path, end))


if __name__ == '__main__':
    main()
