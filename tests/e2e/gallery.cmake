# The gallery scripts keep working (tools/gallery/make_gallery.sh writes docs/screenshots from them).
pg_e2e(gallery_cards ../../tools/gallery/cards.txt --test-screens --screen CardGalleryScene)
pg_e2e(gallery_beach_en ../../tools/gallery/beach_en.txt --screen BeachGameScreen --seed 3)
pg_e2e(gallery_beach_nl ../../tools/gallery/beach_nl.txt --seed 3)
pg_e2e(gallery_group_en ../../tools/gallery/group_en.txt --seed 9)
pg_e2e(gallery_group_nl ../../tools/gallery/group_nl.txt --seed 9)
pg_e2e(gallery_classic_en ../../tools/gallery/classic_en.txt --screen ClassicGameScreen --seed 5)
pg_e2e(gallery_classic_nl ../../tools/gallery/classic_nl.txt --seed 5)
