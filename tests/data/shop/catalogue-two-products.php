<?php
$Product_Code='';

if (isset($_GET['product_code']) && is_string($_GET['product_code']))
{$Product_Code = strip_tags($_GET['product_code']);}

if (strlen($Product_Code)==0){
$PRODUCT_NAME='Product code not identified';
}

else if($Product_Code === 'M-01'){
$PRODUCT_NAME='Mug';
$PRODUCT_DESCRIPTION=autolink('A white mug');
$PRODUCT_DESCRIPTION_SHORT=autolink('Small mug');
$PRODUCT_PRICE='9.90';
$PRODUCT_DISCOUNTED_PRICE='';
$VIDEO_STRING='';
$PRODUCT_TABLE_STRING='';
$PRODUCT_PHOTO_COUNT=0;
$PRODUCT_CATEGORY_KEY='0';
}

else if($Product_Code === 'TT-02'){
$PRODUCT_NAME='Tea &lt;b&gt;towel&lt;/b&gt;';
$PRODUCT_DESCRIPTION=autolink('Line one<br>Line two');
$PRODUCT_DESCRIPTION_SHORT=autolink('Soft & <striped>');
$PRODUCT_PRICE='6.50';
$PRODUCT_DISCOUNTED_PRICE='5.00';
$VIDEO_STRING='';
$PRODUCT_TABLE_STRING='';
$PRODUCT_PHOTO_COUNT=2;
$PRODUCT_CATEGORY_KEY='0';
}
?>
